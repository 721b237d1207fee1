#pragma once

#include <map>
#include <memory>

#include "engine/frontend/GlApi.h"
#include "engine/frontend/PixelImage.h"

namespace engine {

// GL textures for the pictures in the draw lists, uploaded on first use and again when a
// picture's revision changes; textures of pictures nobody holds any more are freed by prune().
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `image`, or a 1 × 1 white one when there is none.
    GLuint get(const std::shared_ptr<const PixelImage>& image);
    GLuint white() const { return white_; }
    void prune();

private:
    struct Entry {
        std::weak_ptr<const PixelImage> image;
        GLuint texture = 0;
        std::uint64_t revision = 0;
    };
    std::map<const PixelImage*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine
