#pragma once

#include <map>
#include <memory>

#include "engine/frontend/MipChain.h"
#include "engine/frontend/PixelImage.h"

namespace engine {

// The software renderer's mip chains of the pictures in the draw lists: made on first use and
// again when a picture's revision changes; the chains of pictures nobody holds any more are let
// go by prune().
class MipChainCache {
public:
    // The chain for `image`, borrowing its pixels; nullptr when there is no picture (plain white).
    const MipChain* get(const std::shared_ptr<const PixelImage>& image);
    void prune();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const PixelImage> image;
        std::uint64_t revision = 0;
        std::unique_ptr<MipChain> chain;
    };
    std::map<const PixelImage*, Entry> entries_;
};

}  // namespace engine
