#pragma once

#include <optional>
#include <string>

#include "engine/frontend/PixelImage.h"

namespace engine {

// Keeps a picture for the user: natively a PNG file in the pictures folder, in the browser a
// download or the phone's share sheet. Nothing leaves the device.
class PictureSaver {
public:
    virtual ~PictureSaver() = default;
    // `stem` names the picture without its extension ("wondrous-muddle-2027-01-03-143118"). Where
    // it went (a path, or what the browser did with it), or nothing when it could not be kept.
    virtual std::optional<std::string> save(const PixelImage& picture, const std::string& stem) = 0;
};

}  // namespace engine
