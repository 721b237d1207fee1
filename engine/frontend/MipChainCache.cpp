#include "engine/frontend/MipChainCache.h"

namespace engine {

const MipChain* MipChainCache::get(const std::shared_ptr<const PixelImage>& image) {
    if (!image || image->empty() || image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4)
        return nullptr;
    Entry& e = entries_[image.get()];
    // New, a new picture at a freed one's address, or the same picture drawn anew.
    if (!e.chain || e.image.owner_before(image) || image.owner_before(e.image) || e.revision != image->revision) {
        e.image = image;
        e.revision = image->revision;
        e.chain = std::make_unique<MipChain>(*image);
    }
    e.chain->look(*image);
    return e.chain.get();
}

void MipChainCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.image.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace engine
