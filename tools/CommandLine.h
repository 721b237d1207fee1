#pragma once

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
    int every = 1;
    // Where the pages are seen: the virtual camera unless one of these is given (scenarios always
    // use their own scripted finds and losses).
    std::optional<int> camera;
    std::string video;
    bool extendedTracking = false;
    bool pagePicker = false;

    bool usesCameraTracker() const { return scenario.empty() && !pagePicker; }

    // Nothing (and a message on err) when the arguments make no sense.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::ostream& err);
    static void printHelp(std::ostream& out);
};
