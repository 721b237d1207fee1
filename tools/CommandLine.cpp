/*
 * Reads the program's options from left to right into a CommandLine, then checks the finished
 * result for options that contradict or need one another. Small helpers inside parse() fetch and
 * check a value and throw invalid_argument with the reason; one catch turns that into a message
 * and an empty result. Combinations are judged after the loop, so the order in which options are
 * typed does not matter. The caller gets either a complete line or nothing.
 */
#include "tools/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <stdexcept>

namespace {
// Held as long long so that it can serve as a bound for wholeNumber(); a number within it fits the
// casts to int below.
constexpr long long kMaxInt = std::numeric_limits<int>::max();
}

namespace {

// Options that only mean something beside another, and options that cannot go together: why the
// line is refused, or nothing.
std::optional<std::string> whyNotTogether(const CommandLine& line, const std::set<std::string>& given) {
    // Asks whether an option was typed, which its value cannot tell: --every 1 leaves the same
    // value as the default.
    const auto has = [&](const char* option) { return given.count(option) > 0; };
    // The checks return at the first conflict, so a line with several is told about one at a time.
    if (line.camera && !line.video.empty()) return "--camera and --video name two different cameras; give one";
    for (const char* option : {"--camera", "--video"}) {
        if (has(option) && line.pagePicker)
            return std::string("--page-picker needs no camera; leave out ") + option + " or --page-picker";
        if (has(option) && !line.scenario.empty())
            return std::string("a scenario finds and loses its pages itself; leave out ") + option;
    }
    for (const char* option : {"--loop", "--picture-seconds"})
        if (has(option) && line.video.empty()) return std::string(option) + " goes with --video (a folder of pictures)";
    // An empty folder reliably means that --screenshot was not given, because parse() refuses
    // empty paths. The checks on video and scenario rest on the same rule.
    if (has("--every") && line.screenshotDir.empty()) return "--every goes with --screenshot DIR";
    if (!line.scenario.empty() && line.demo) return "--demo and --scenario are two different runs; give one";
    if (!line.scenario.empty() && line.pagePicker)
        return "a scenario finds and loses its pages itself; leave out --page-picker";
    // The message names the run that keeps the camera tracker out: the page picker if chosen, else
    // the demo when there is no scenario, else the scenario.
    if (line.extendedTracking && !line.usesCameraTracker())
        return "--extended-tracking goes with a camera (the virtual one, --camera or --video), not with " +
               std::string(line.pagePicker ? "--page-picker" : line.scenario.empty() ? "--demo" : "--scenario");
    return std::nullopt;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::ostream& err) {
    CommandLine line;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only option words land here, since value() steps over the words it consumes.
        given.insert(arg);
        // Takes the next word whatever it looks like, so --record --demo records to a file called
        // --demo. Advancing i here is what keeps the loop from reading the value as an option; arg
        // stays bound to the option word, so later messages name it correctly.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        // Works in long long so that one helper covers both the int options and the full unsigned
        // 32-bit range of --seed.
        const auto integer = [&](long long lowest, long long highest) {
            const std::string& text = value();
            const std::optional<long long> n = wholeNumber(text, lowest, highest);
            if (!n)
                throw std::invalid_argument(arg + " needs a whole number from " + std::to_string(lowest) +
                                            " to " + std::to_string(highest) + ", not " + text);
            return *n;
        };
        // A time a person would give: above zero and at most a day.
        const auto seconds = [&] {
            const std::string& text = value();
            char* end = nullptr;
            const double s = text.empty() ? 0 : std::strtod(text.c_str(), &end);
            // The whole text must be used up: 1.5 passes, while 1.5s stops at the s and is
            // refused. isfinite() turns away inf and nan, which strtod accepts. For empty text end
            // stays null, and the first test settles the matter before end is looked at.
            if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(s) || s <= 0 || s > 86400)
                throw std::invalid_argument(
                    arg + " needs a number of seconds above 0 and at most 86400, not " + text);
            return s;
        };
        // An empty path would quietly stand for the default, or for nothing.
        const auto path = [&](const char* what) -> const std::string& {
            const std::string& text = value();
            if (text.empty()) throw std::invalid_argument(arg + " needs " + what + ", not an empty path");
            return text;
        };
        // The helpers run inside this try, so a missing value, a bad value and an unknown option
        // share one way out.
        try {
            if (arg == "--data-dir")
                line.dataDir = path("a folder");
            else if (arg == "--cache-dir")
                line.cacheDir = path("a folder");
            else if (arg == "--pictures-dir")
                line.picturesDir = path("a folder");
            else if (arg == "--headless")
                line.headless = true;
            else if (arg == "--scenario")
                line.scenario = path("a scenario file");
            else if (arg == "--frames")
                line.frames = integer(0, kMaxInt);
            else if (arg == "--seed") {
                // The upper bound is 4294967295, so the cast cannot lose anything; a negative seed
                // is refused instead of wrapping round.
                line.seed = static_cast<std::uint32_t>(integer(0, std::numeric_limits<std::uint32_t>::max()));
                // Lets later code tell an explicit --seed 0 from the default of 0.
                line.seedGiven = true;
            } else if (arg == "--verbose")
                line.verbose = true;
            else if (arg == "--help" || arg == "-h")
                line.help = true;
            else if (arg == "--demo")
                line.demo = true;
            else if (arg == "--record")
                line.record = path("a file");
            else if (arg == "--screenshot")
                line.screenshotDir = path("a folder");
            else if (arg == "--every")
                line.every = static_cast<int>(integer(1, kMaxInt));
            else if (arg == "--camera")
                line.camera = static_cast<int>(integer(0, kMaxInt));
            else if (arg == "--video")
                line.video = path("a video file or a folder of pictures");
            else if (arg == "--picture-seconds")
                line.pictureSeconds = seconds();
            else if (arg == "--loop")
                line.loop = true;
            else if (arg == "--extended-tracking")
                line.extendedTracking = true;
            else if (arg == "--page-picker")
                line.pagePicker = true;
            else
                throw std::invalid_argument("unknown option " + arg + " (see --help)");
        } catch (const std::invalid_argument& error) {
            err << "muddle: " << error.what() << "\n";
            // Parsing stops at the first bad option. As --help only sets a flag, a bad option
            // after it still makes the whole line fail.
            return std::nullopt;
        }
    }
    // Runs on the finished line, so --loop before --video DIR is as good as after it.
    if (const std::optional<std::string> why = whyNotTogether(line, given)) {
        err << "muddle: " << *why << "\n";
        return std::nullopt;
    }
    return line;
}

// Accepts text only if the number fills it to the end and lies within both bounds, which are
// themselves allowed. With bounds 1 and 10, "10" gives 10, while "11", "7x" and "1.5" give
// nothing. As stoll reads it, leading blanks and a plus sign are let through, so "+7" is 7.
std::optional<long long> CommandLine::wholeNumber(const std::string& text, long long lowest, long long highest) {
    std::size_t used = 0;
    long long n = 0;
    try {
        n = std::stoll(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // For "7x" stoll returns 7 with used at 1 against a size of 2, which is how trailing
    // characters are noticed.
    if (used != text.size() || text.empty() || n < lowest || n > highest) return std::nullopt;
    return n;
}

// Writes one fixed text to the stream it is given. The defaults and option names in it are typed
// out, not taken from parse(), so a change there has to be repeated here.
void CommandLine::printHelp(std::ostream& out) {
    out << "usage: muddle [options]\n"
           "       muddle strings|book|track|soak|say ...   (tools; each has its own --help)\n"
           "\n"
           "Starts the app as a device would: the loading scene, then the main scene.\n"
           "\n"
           "  --data-dir DIR     where settings and saves live (default: the user's data folder)\n"
           "  --cache-dir DIR    where the tracker keeps page features (default: the user's cache folder)\n"
           "  --pictures-dir DIR where the camera button keeps photos (default: XDG_PICTURES_DIR or\n"
           "                     ~/Pictures; headless: DATA/Pictures, so that tests keep theirs apart)\n"
           "  --headless         no window; fixed frames of 1/35 s\n"
           "  --scenario FILE    run a scenario file against the started app (implies --headless)\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           seed of the engine's random numbers (default 0)\n"
           "  --screenshot DIR   write frames as DIR/frame_NNNNN.png (headless)\n"
           "  --every N          with --screenshot: every N-th frame (default 1)\n"
           "  --record FILE      write the session (its seed, progress files and screen, then page\n"
           "                     finds and losses, taps, holds, drags, keys, typing, waits) as a\n"
           "                     scenario that --scenario FILE replays in a fresh --data-dir\n"
           "  --demo             headless: a tour of the book of about fifty seconds (the loading\n"
           "                     screen, covers, stamps, story pages, a hidden item, the four games,\n"
           "                     the sticker board, the Page Lost banner); with --camera or --video\n"
           "                     that camera's pictures for half a minute instead\n"
           "  --camera N         see the pages through camera N\n"
           "  --video PATH       see the pages in a video file or a folder of images\n"
           "  --picture-seconds S  with a --video folder: how long each picture is shown (default 1)\n"
           "  --loop             with a --video folder: start again after the last picture\n"
           "  --extended-tracking  report a page briefly out of sight as extended tracked\n"
           "  --page-picker      no camera: the number keys (1-9, 0) choose one of the first ten\n"
           "                     pages, Right/Left (or Page Down/Up) the next or previous page\n"
           "  --verbose          the log's information lines on the terminal too (warnings and\n"
           "                     errors always show)\n"
           "  --help             this text\n"
           "\n"
           "Scenario commands, one per line (# starts a comment; README.md, \"Scenario files\", has them all):\n"
           "  frames N | seconds S | find TARGET | lose TARGET | state TARGET 0..4 [TARGET 0..4 ...]\n"
           "  tap X Y [PATH] | tap-object PATH | hold X Y [FINGER] | move X Y [FINGER]\n"
           "  release [X Y] [FINGER] | hold-object PATH [FINGER] | release-object\n"
           "  click PATH | slider PATH VALUE\n"
           "  type PATH TEXT | key NAME | screen WIDTH HEIGHT | seed N | start-file NAME TEXT\n"
           "  expect active|inactive|gone PATH | expect text PATH \"TEXT\" | expect timescale N\n"
           "  expect file|nofile NAME | expect json FILE KEY VALUE | expect json-form FILE pretty|compact\n"
           "  expect log TEXT | expect interactable PATH true|false | expect position PATH X Y Z TOLERANCE\n"
           "  expect animator PATH state NAME | expect animator PATH PARAMETER VALUE\n"
           "  wait-until EXPECTATION... SECONDS | dump [PATH]\n"
           "Screen points are pixels of the app's screen, origin bottom left: 1080 x 1920 headless\n"
           "(twice the 540 x 960 screenshots) unless a screen line says otherwise.\n"
           "find, lose and state run one frame, in which the tracker reports the change; hold, move\n"
           "and release one; tap, tap-object and key two, in which the touch or key goes down and up.\n"
           "Finger 0 is the mouse, as in the window.\n";
}
