/*
 * Writes a picture as a PNG under the first free name in a folder, going through a ".part" file
 * that is removed on failure.
 */
#include "engine/photo/PictureFolder.h"

#include <filesystem>
#include <system_error>

#include "engine/frontend/PngFile.h"

namespace engine {

std::optional<std::string> PictureFolder::keep(const std::string& folder, const PixelImage& picture,
                                               const std::string& stem) {
    namespace fs = std::filesystem;
    if (picture.empty() || folder.empty() || stem.empty() || stem.find('/') != std::string::npos) return std::nullopt;
    std::error_code error;
    fs::create_directories(folder, error);
    // Decides by what is there now, whatever create_directories reported.
    if (!fs::is_directory(folder)) return std::nullopt;
    fs::path path = fs::path(folder) / (stem + ".png");
    // The search for a free name matters because rename replaces an existing file on POSIX
    // systems.
    for (int n = 2; fs::exists(path, error); ++n) path = fs::path(folder) / (stem + " " + std::to_string(n) + ".png");
    const fs::path writing = fs::path(path).concat(".part");
    if (!PngFile::write(writing.string(), picture)) {
        fs::remove(writing, error);
        return std::nullopt;
    }
    fs::rename(writing, path, error);
    if (error) {
        fs::remove(writing, error);
        return std::nullopt;
    }
    return path.string();
}

}  // namespace engine
