/*
 * Reads the start lines of a scenario and brings a data folder to the state they describe. read()
 * only parses and checks, and prepare() then compares the folder with the parsed files and writes
 * those that are absent. The seed and the screen size are just kept in the object for the caller
 * to apply. Both the name check and the folder listing go by the .json extension, so they agree on
 * what counts as progress.
 */
#include "tools/RecordingStart.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "engine/io/FileAccess.h"
#include "tools/ScenarioNumber.h"
#include "tools/ScenarioScript.h"

namespace {

constexpr int kMaxScreenSide = 100000;

bool isProgressFileName(const std::filesystem::path& file) {
    return file.extension() == ".json";
}

}  // namespace

void RecordingStart::checkFileName(const std::string& name) {
    // In the data folder itself: no folders, nothing that climbs out, nothing but a progress file.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos ||
        name.front() == '.' || !isProgressFileName(name))
        throw std::invalid_argument("start-file names a progress file in the data folder (NAME.json), not " + name);
}

std::uint32_t RecordingStart::seedNumber(const std::string& word) {
    const double n = ScenarioNumber::real(word, "seed");
    // The range is tested first because converting a double outside the integer's range is
    // undefined. The round trip through an integer then refuses fractions: 2.5 becomes 2, which
    // differs.
    if (n < 0 || n > std::numeric_limits<std::uint32_t>::max() || n != static_cast<double>(static_cast<std::uint64_t>(n)))
        throw std::invalid_argument("seed must be a whole number from 0 to 4294967295: " + word);
    return static_cast<std::uint32_t>(n);
}

bool RecordingStart::isStartVerb(const std::string& verb) {
    return verb == "seed" || verb == "start-file" || verb == "screen";
}

std::vector<RecordingStart::File> RecordingStart::progressFiles(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    std::vector<File> files;
    std::error_code error;
    // The error-code forms keep a missing folder from throwing: the loop does not run and the list
    // is empty, as for a fresh folder.
    for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || !isProgressFileName(it->path())) continue;
        if (std::optional<std::string> bytes = engine::FileAccess::readAll(it->path().string()))
            files.push_back({it->path().filename().string(), std::move(*bytes)});
    }
    // Directory order is unspecified, so sorting gives the same list for the same files.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
    return files;
}

RecordingStart RecordingStart::read(const std::string& scenarioPath) {
    RecordingStart start;
    std::ifstream in(scenarioPath);
    ScenarioScript script(in);
    std::vector<std::string> words;
    // Stops at the first line with another verb, so start lines further down are not read here. A
    // repeated seed or screen line replaces the earlier one.
    while (script.next(words) && isStartVerb(words[0])) {
        if (words[0] == "seed" && words.size() == 2) {
            start.seed = seedNumber(words[1]);
        } else if (words[0] == "screen" && words.size() == 3) {
            start.screen = std::make_pair(ScenarioNumber::whole(words[1], "width", 1, kMaxScreenSide),
                                          ScenarioNumber::whole(words[2], "height", 1, kMaxScreenSide));
        } else if (words[0] == "start-file" && words.size() == 3) {
            checkFileName(words[1]);
            start.files.push_back({words[1], words[2]});
        } else {
            throw std::invalid_argument(words[0] + " takes " +
                                        (words[0] == "seed" ? "a number" : words[0] == "screen" ? "a width and a height"
                                                                                               : "a file name and its text"));
        }
    }
    return start;
}

bool RecordingStart::prepare(const std::string& dataFolder, std::string& problem) const {
    const std::vector<File> present = progressFiles(dataFolder);
    // A seed alone is enough to count as a recording: with no files listed, the folder must then
    // hold no progress at all. A screen line alone does not count.
    if (files.empty() && !seed) return true;  // no recording's start: a scenario of its own
    // The whole folder is compared before anything is written, so a refusal leaves it untouched. A
    // listed file that is absent is no conflict; the next loop writes it.
    for (const File& file : present) {
        const auto wanted = std::find_if(files.begin(), files.end(), [&](const File& f) { return f.name == file.name; });
        if (wanted == files.end() || wanted->bytes != file.bytes) {
            problem = "the recording starts from " +
                      std::string(wanted == files.end() ? "a data folder without " : "its own ") + file.name +
                      ", and " + dataFolder + " holds " + (wanted == files.end() ? "one" : "another") +
                      "; replay it in a fresh folder (--data-dir DIR)";
            return false;
        }
    }
    for (const File& file : files) {
        const std::string path = (std::filesystem::path(dataFolder) / file.name).string();
        if (engine::FileAccess::exists(path)) continue;  // the same bytes, as checked above
        // If a later file fails, those already written stay; a second attempt accepts them because
        // their bytes match.
        if (!engine::FileAccess::writeAll(path, file.bytes)) {
            problem = "cannot write the recording's " + file.name + " into " + dataFolder;
            return false;
        }
    }
    return true;
}
