#pragma once

#include <map>
#include <memory>

#include "engine/frontend/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// The renderer's pictures of the engine's textures. A texture's pixels are copied (and turned
// top row first) on first sight and again after each apply(), as the device would upload them.
class TexturePictures {
public:
    TextureHandle get(const std::shared_ptr<Texture>& texture);
    // Forgets the pictures of textures nobody holds any more.
    void prune();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::uint64_t uploadCount = 0;
        std::shared_ptr<PixelImage> picture;
    };
    std::map<const Texture*, Entry> entries_;
};

}  // namespace engine
