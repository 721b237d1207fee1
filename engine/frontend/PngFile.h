#pragma once

#include <optional>
#include <string>

#include "engine/frontend/PixelImage.h"

namespace engine {

// PNG pictures on disk, as RGBA8.
class PngFile {
public:
    // False when the file cannot be written (the reason goes to stderr).
    static bool write(const std::string& path, const PixelImage& image);
    // Any PNG colour type, converted to RGBA8; nothing when the file is missing or broken.
    static std::optional<PixelImage> read(const std::string& path);
};

}  // namespace engine
