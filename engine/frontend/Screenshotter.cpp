#include "engine/frontend/Screenshotter.h"

#include <cstdio>
#include <filesystem>

#include "engine/frontend/PngFile.h"

namespace engine {

Screenshotter::Screenshotter(std::string directory, int every) : directory_(std::move(directory)), every_(every) {}

std::string Screenshotter::pathFor(std::int64_t frame) const {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05lld.png", static_cast<long long>(frame));
    return (std::filesystem::path(directory_) / name).string();
}

std::string Screenshotter::write(std::int64_t frame, const PixelImage& image) {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    const std::string path = pathFor(frame);
    if (!PngFile::write(path, image)) return {};
    written_.push_back(path);
    return path;
}

}  // namespace engine
