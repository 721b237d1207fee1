#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How a recorded session began, which its replay has to begin from too: the engine's random seed,
// the screen's size and the data folder's progress files as they were before the app started.
// A recording writes them as its first lines (`seed N`, `start-file NAME TEXT`, `screen W H`);
// `muddle --scenario` reads them before it starts the app.
class RecordingStart {
public:
    struct File {
        std::string name;   // in the data folder itself
        std::string bytes;  // the whole file
    };

    std::optional<std::uint32_t> seed;
    std::optional<std::pair<int, int>> screen;
    std::vector<File> files;

    // A seed line's number; throws std::invalid_argument for anything but 0 to 4294967295.
    static std::uint32_t seedNumber(const std::string& word);
    // Throws std::invalid_argument unless `name` is a progress file's name in the data folder.
    static void checkFileName(const std::string& name);
    // The verbs of a scenario's start.
    static bool isStartVerb(const std::string& verb);
    // The data folder's progress files (the JSON files in it) as they are now, by name.
    static std::vector<File> progressFiles(const std::string& dataFolder);
    // The start a scenario file names in its first lines (nothing of it for a hand-written one).
    // Throws std::invalid_argument for a start line it cannot use.
    static RecordingStart read(const std::string& scenarioPath);

    // Puts the files into the data folder before the app starts. False, with `problem`, when the
    // folder holds other progress (a file of the same name with other bytes, or a progress file
    // the recording did not start with): the replay would start elsewhere, and overwriting the
    // folder's files would lose them.
    bool prepare(const std::string& dataFolder, std::string& problem) const;
};
