#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Asset.h"
#include "engine/render/Color32.h"

namespace engine {

// An RGBA8 picture. Pixels are stored bottom row first: index = y * width + x, (0, 0) at the
// bottom left. Writes change the readable copy; apply() uploads them (the front end re-uploads a
// texture whose upload count has changed).
class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height, Color32 fill = {255, 255, 255, 255});
    static std::shared_ptr<Texture> create(int width, int height, Color32 fill = {255, 255, 255, 255});

    int width() const { return width_; }
    int height() const { return height_; }
    bool readable = true;  // content may mark a texture as GPU-only; reads then return nothing

    Color getPixel(int x, int y) const;  // clamped to the edges
    void setPixel(int x, int y, Color color);
    std::vector<Color> getPixels() const;
    void setPixels(const std::vector<Color>& pixels);  // must hold width × height entries
    const std::vector<Color32>& getPixels32() const { return pixels_; }
    void setPixels32(std::vector<Color32> pixels);

    // Uploads the written pixels. The count tells the renderer that the picture changed.
    void apply() { ++uploadCount_; }
    std::uint64_t uploadCount() const { return uploadCount_; }

private:
    std::size_t index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t uploadCount_ = 0;
};

}  // namespace engine
