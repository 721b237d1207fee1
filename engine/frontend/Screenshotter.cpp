/*
 * Names and saves numbered PNG files in one folder and remembers the paths that were written.
 * prepareFolder() lets a caller learn of a bad folder before the first frame, but write() does not
 * depend on it.
 */
#include "engine/frontend/Screenshotter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/frontend/PngFile.h"

namespace engine {

Screenshotter::Screenshotter(std::string directory, int every) : directory_(std::move(directory)), every_(every) {}

std::string Screenshotter::prepareFolder() const {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (!std::filesystem::is_directory(directory_, error))
        return "cannot create the folder " + directory_ + (error ? " (" + error.message() + ")" : "");
    // Permissions alone do not tell (a read-only disk, or root on a folder without write bits): try.
    const std::string probe = (std::filesystem::path(directory_) / ".write-test").string();
    // O_TRUNC accepts a probe file left behind by an earlier run.
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return "cannot write into " + directory_ + " (" + std::strerror(errno) + ")";
    close(file);
    unlink(probe.c_str());
    return {};
}

std::string Screenshotter::pathFor(std::int64_t frame) const {
    char name[32];
    // Five digits are a minimum: 10 gives frame_00010.png, 123456 gives frame_123456.png.
    std::snprintf(name, sizeof name, "frame_%05lld.png", static_cast<long long>(frame));
    return (std::filesystem::path(directory_) / name).string();
}

std::string Screenshotter::write(std::int64_t frame, const PixelImage& image) {
    std::error_code error;
    // Recreates a folder that was removed since the last write.
    std::filesystem::create_directories(directory_, error);
    const std::string path = pathFor(frame);
    // A failed write leaves no entry in written_.
    if (!PngFile::write(path, image)) return {};
    written_.push_back(path);
    return path;
}

}  // namespace engine
