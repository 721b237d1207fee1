#pragma once

#include <string>

namespace engine {

// Base of data that content creates and code loads by name: textures, sprites, materials, clips
// and the app's own data assets (a colours asset, for example).
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string assetName) : name(std::move(assetName)) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    std::string name;
};

}  // namespace engine
