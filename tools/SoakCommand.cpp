/*
 * Runs the app headless under random play and reports how its resident memory develops. parse()
 * turns the words into SoakOptions or an exit status; runSoakCommand() then prepares and locks a
 * data folder, starts the app and lets SoakRun act until the frame count is reached. Memory is
 * compared with two baselines: the start, shown on each report, and the first report, used for the
 * closing growth line. The folder, its lock and the app must end in the reverse of the order in
 * which they are made.
 */
#include "tools/SoakCommand.h"

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "tools/AppLauncher.h"
#include "tools/CommandLine.h"
#include "tools/OwnDataFolder.h"
#include "tools/SoakRun.h"

namespace {

// The values used when an option is not given. An empty dataDir asks for a temporary folder, which
// is why parse() refuses an empty path from the caller.
struct SoakOptions {
    std::int64_t frames = 1000000;
    std::uint32_t seed = 1;
    std::string dataDir;
    std::int64_t report = 100000;
};

void printUsage(std::ostream& stream) {
    stream << "usage: muddle soak [--frames N] [--seed N] [--data-dir DIR] [--report N]\n"
              "Starts the app headless and plays it at random for N frames (default 1000000): pages\n"
              "found and lost, taps on objects and buttons, sliders, typing, the back key. Prints the\n"
              "resident memory at the start, every N frames of --report (default 100000) and at the end.\n"
              "Without --data-dir the saves go to a fresh folder, removed afterwards.\n";
}

// Nothing, and the exit status in `status`, when the words are no soak: 2 for a wrong call, 1 for
// an empty data folder path (as the app's own --data-dir).
std::optional<SoakOptions> parse(const std::vector<std::string>& args, std::ostream& err, int& status) {
    status = 2;
    SoakOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--frames" && arg != "--seed" && arg != "--report" && arg != "--data-dir") {
            err << "muddle soak: " << (arg.starts_with("-") ? "unknown option " : "unexpected argument ") << arg
                << " (see --help)\n";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            err << "muddle soak: " << arg << " needs a value\n";
            return std::nullopt;
        }
        const std::string& text = args[++i];
        // Checks the value against its range and writes the message itself, so a caller that gets
        // nothing back only has to return.
        const auto whole = [&](long long lowest, long long highest) -> std::optional<long long> {
            if (const auto n = CommandLine::wholeNumber(text, lowest, highest)) return n;
            err << "muddle soak: " << arg << " needs a whole number from " << lowest << " to " << highest
                << ", not " << text << "\n";
            return std::nullopt;
        };
        // Assigned inside the second condition below, which converts the number for all three
        // numeric options; the branches after it only store the result. The last one must be
        // --report, since the check above lets no other word through. A seed may be 0, but frames
        // and report start at 1: a report step of 0 would never move the next report on.
        std::optional<long long> n;
        if (arg == "--data-dir") {
            if (text.empty()) {
                err << "muddle soak: --data-dir needs a folder, not an empty path\n";
                status = 1;
                return std::nullopt;
            }
            options.dataDir = text;
        } else if (!(n = arg == "--seed" ? whole(0, std::numeric_limits<std::uint32_t>::max())
                                         : whole(1, std::numeric_limits<std::int64_t>::max()))) {
            return std::nullopt;
        } else if (arg == "--frames") {
            options.frames = *n;
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(*n);
        } else {
            options.report = *n;
        }
    }
    return options;
}

// The process's resident memory in kB (VmRSS), or 0 where the system does not say.
long residentKilobytes() {
    // On Linux the file has a line such as "VmRSS: 12345 kB", so the word after the label is the
    // number. Elsewhere the file does not open, the loop ends at once and 0 is returned.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    return 0;
}

// A change in per cent, to one decimal: "+61.9 %".
std::string percentChange(long now, long before) {
    // `before` must not be 0, which both callers check. From 100000 to 161900 kB gives 100.0 *
    // 61900 / 100000, printed as "+61.9 %"; the leading 100.0 keeps the division from being done
    // in whole numbers.
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << std::showpos << 100.0 * (now - before) / before << " %";
    return text.str();
}

void printMemory(std::ostream& out, std::int64_t frame, long start) {
    const long now = residentKilobytes();
    out << "soak: frame " << frame << ": resident " << now << " kB";
    if (start > 0 && frame > 0)
        out << " (" << percentChange(now, start) << ")";
    out << "\n" << std::flush;
}

}  // namespace

int runSoakCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CommandLine::asksForHelp(args)) {
        printUsage(out);
        return 0;
    }
    int refused = 0;
    const std::optional<SoakOptions> options = parse(args, err, refused);
    if (!options) return refused;

    // Declared before the lock and the app, so it is destroyed after both and the folder is not
    // removed while they still use it.
    std::optional<OwnDataFolder> ownFolder;
    if (options->dataDir.empty()) ownFolder.emplace("soak");
    const std::string dataDir = ownFolder ? ownFolder->path() : options->dataDir;
    std::string problem;
    std::optional<engine::DataFolderLock> lock = engine::DataFolder::prepare(dataDir, problem);
    if (!lock) {
        err << "muddle soak: " << problem << "\n";
        return 1;
    }
    int status = 0;
    {
        // The inner block ends the app while the lock is still held. The launcher and the random
        // play get the same seed.
        AppLauncher app(dataDir, options->seed);
        app.open();
        if (!app.runUntilStarted()) {
            err << "muddle soak: the app did not finish starting\n";
            status = 1;
        } else {
            SoakRun soak(app, options->seed);
            out << "soak: seed " << options->seed << ", " << options->frames << " frames, data folder "
                << dataDir << "\n";
            const long start = residentKilobytes();
            printMemory(out, 0, start);
            // The first pages, menus and games shown load what they keep for good; growth after
            // the first report is what a long session would keep adding.
            long warmedUp = 0;
            std::int64_t warmedUpAt = 0;
            std::int64_t nextReport = options->report;
            // One act() can take several frames, so the counter may step over a report mark or the
            // requested total. With --report 100 and acts ending at frames 98 and 103, the report
            // says 103 and the next is due at 200.
            while (soak.counts().frames < options->frames) {
                soak.act();
                if (soak.counts().frames >= nextReport) {
                    printMemory(out, soak.counts().frames, start);
                    // Only the first report sets this baseline. Where the memory cannot be read it
                    // stays 0, and the growth line at the end is left out.
                    if (warmedUp == 0) {
                        warmedUp = residentKilobytes();
                        warmedUpAt = soak.counts().frames;
                    }
                    nextReport += options->report;
                }
            }
            const SoakRun::Counts& c = soak.counts();
            out << "soak: " << c.frames << " frames: " << c.finds << " pages found, " << c.losses << " lost, "
                << c.objectTaps << " object taps, " << c.buttonTaps << " button taps, " << c.screenTaps
                << " taps anywhere, " << c.sliders << " slider moves, " << c.typing << " texts typed, "
                << c.backKeys << " back keys; log: " << app.engine().log().count() << " lines\n";
            printMemory(out, c.frames, start);
            // With --frames 100000 and the default report step, the first report falls on the last
            // act, so there is no later growth to show and the line is dropped.
            if (warmedUp > 0 && warmedUpAt < c.frames)
                out << "soak: growth since frame " << warmedUpAt << ": "
                    << percentChange(residentKilobytes(), warmedUp) << "\n";
        }
    }
    return status;
}
