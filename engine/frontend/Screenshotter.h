#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frontend/PixelImage.h"

namespace engine {

// Writes every N-th frame of a headless run as DIR/frame_00010.png (the frame number, counted
// from 1), creating the folder when needed.
class Screenshotter {
public:
    Screenshotter(std::string directory, int every);

    // Creates the folder and checks that a file can be written in it; why not, or empty when it can.
    std::string prepareFolder() const;
    bool wants(std::int64_t frame) const { return every_ > 0 && frame > 0 && frame % every_ == 0; }
    // The written file's path, or empty when it could not be written.
    std::string write(std::int64_t frame, const PixelImage& image);
    std::string pathFor(std::int64_t frame) const;
    const std::vector<std::string>& written() const { return written_; }

private:
    std::string directory_;
    int every_;
    std::vector<std::string> written_;
};

}  // namespace engine
