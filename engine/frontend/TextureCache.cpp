/*
 * Keeps one OpenGL texture per picture, keyed by the picture's address, and uploads again when its
 * revision changes. Entries do not keep pictures alive; prune() deletes the textures of those that
 * are gone.
 */
#include "engine/frontend/TextureCache.h"

namespace engine {
namespace {

void upload(GLuint texture, const PixelImage& image) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The minifying filter reads mipmaps, so they are rebuilt after every upload of level 0.
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TextureCache::TextureCache() {
    glGenTextures(1, &white_);
    // One white pixel stands in for missing or empty pictures; multiplying by it leaves a colour
    // unchanged.
    upload(white_, PixelImage(1, 1, {255, 255, 255, 255}));
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::get(const std::shared_ptr<const PixelImage>& image) {
    if (!image || image->empty()) return white_;
    auto [it, inserted] = entries_.try_emplace(image.get());
    Entry& e = it->second;
    if (!inserted && e.image.expired()) {  // a new picture at a freed one's address
        glDeleteTextures(1, &e.texture);
        // The stale entry is reused and filled as if new.
        inserted = true;
    }
    if (inserted) {
        e.image = image;
        glGenTextures(1, &e.texture);
        upload(e.texture, *image);
        e.revision = image->revision;
    } else if (e.revision != image->revision) {
        // Same texture name, new contents, so names handed out earlier stay valid.
        upload(e.texture, *image);
        e.revision = image->revision;
    }
    return e.texture;
}

void TextureCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();)
        if (it->second.image.expired()) {
            glDeleteTextures(1, &it->second.texture);
            // erase() returns the next entry, so only the other branch advances.
            it = entries_.erase(it);
        } else {
            ++it;
        }
}

}  // namespace engine
