#pragma once

#include <optional>
#include <string>

#include "engine/frontend/PixelImage.h"

namespace engine {

// Pictures kept as PNG files in a folder of the file system, made when needed. A name already
// taken gets " 2", " 3"... before its extension, so no picture is ever written over; each file is
// written beside its place and then renamed, so a half-written picture never shows.
class PictureFolder {
public:
    // The path of the file written, or nothing when it could not be (an empty picture or stem, a
    // stem holding a folder, a folder that cannot be made or written).
    static std::optional<std::string> keep(const std::string& folder, const PixelImage& picture, const std::string& stem);
};

}  // namespace engine
