/*
 * Finds the user's pictures folder from the environment and the user-dirs file, and hands pictures
 * to PictureFolder to be written. The lookup goes from the most specific setting to a default
 * under the home folder, and a setting that is not an absolute path is passed over.
 */
#include "engine/photo/FolderPictureSaver.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/photo/PictureFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures".
std::string fromUserDirs(const fs::path& file, const std::string& home) {
    // A file that cannot be opened yields no lines, so the result is empty and the caller falls
    // back.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        // Matches at the very start of the line only, which skips lines commented out with #.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With home "/home/u", "$HOME/Pictures" becomes "/home/u/Pictures".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // Only an absolute folder: the file is the user's own, but a relative one has no meaning.
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

}  // namespace

std::string FolderPictureSaver::picturesFolder(const Environment& environment) {
    const Environment read = environment ? environment : Environment([](const char* name) { return std::getenv(name); });
    if (const char* named = read("XDG_PICTURES_DIR"); named && *named == '/') return named;
    const char* home = read("HOME");
    if (!home || !*home) return {};
    const char* config = read("XDG_CONFIG_HOME");
    const fs::path configFolder = config && *config == '/' ? fs::path(config) : fs::path(home) / ".config";
    if (std::string fromFile = fromUserDirs(configFolder / "user-dirs.dirs", home); !fromFile.empty()) return fromFile;
    return (fs::path(home) / "Pictures").string();
}

std::optional<std::string> FolderPictureSaver::save(const PixelImage& picture, const std::string& stem) {
    return PictureFolder::keep(folder_, picture, stem);
}

}  // namespace engine
