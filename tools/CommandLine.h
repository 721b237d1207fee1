#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The options of a `muddle` run (everything but the subcommands).
struct CommandLine {
    std::string dataDir;  // empty: the default data folder
    std::string cacheDir;  // where the tracker keeps page features; empty: the user's cache folder
    bool headless = false;
    std::string scenario;
    std::optional<std::int64_t> frames;
    std::uint32_t seed = 0;
    bool help = false;
    bool demo = false;
    std::string screenshotDir;
    std::string picturesDir;  // where photos go; empty: the user's pictures folder (headless: DATA/Pictures)
    std::string record;  // a scenario file the session is written to
    int every = 1;
    // Where the pages are seen: the virtual camera unless one of these is given (scenarios always
    // use their own scripted finds and losses).
    std::optional<int> camera;
    std::string video;
    double pictureSeconds = 1;  // how long each picture of a --video folder is shown
    bool loop = false;          // a --video folder starts again after its last picture
    bool extendedTracking = false;
    bool pagePicker = false;
    bool verbose = false;  // the log's information lines on the terminal too, not only warnings and errors
    bool seedGiven = false;  // --seed was named (a recording's own seed then has to agree)

    // The demo tour finds its pages itself, unless a camera or a recording is named.
    bool usesCameraTracker() const {
        return scenario.empty() && !pagePicker && (!demo || camera || !video.empty());
    }

    // Nothing (and a message on err) when the arguments make no sense.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::ostream& err);
    static void printHelp(std::ostream& out);
    // An option's whole number in [lowest, highest]; nothing for other text or a value beyond them
    // (which is refused rather than wrapped).
    static std::optional<long long> wholeNumber(const std::string& text, long long lowest, long long highest);
    // A subcommand's words ask for its usage (-h or --help among them). Inline, so that the tests of
    // each subcommand need no more than its own source.
    static bool asksForHelp(const std::vector<std::string>& args) {
        return std::any_of(args.begin(), args.end(),
                           [](const std::string& arg) { return arg == "-h" || arg == "--help"; });
    }
};
