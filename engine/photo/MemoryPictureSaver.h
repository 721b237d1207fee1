#pragma once

#include <utility>
#include <vector>

#include "engine/photo/PictureSaver.h"

namespace engine {

// The headless model of a picture saver: it keeps the pictures in memory for tests to look at.
class MemoryPictureSaver : public PictureSaver {
public:
    std::optional<std::string> save(const PixelImage& picture, const std::string& stem) override {
        kept.emplace_back(stem, picture);
        return "memory:" + stem;
    }
    std::vector<std::pair<std::string, PixelImage>> kept;
};

}  // namespace engine
