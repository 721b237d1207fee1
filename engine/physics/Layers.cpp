/*
 * Translates between layer names and numbers through one small table and builds bit masks from
 * names. Both lookups walk the table in order and compare names exactly, so a different case or a
 * missing space finds nothing.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 11> kLayerNames{{
    {Layers::Default, "Default"},
    {Layers::TransparentFX, "TransparentFX"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Water, "Water"},
    {Layers::UI, "UI"},
    {Layers::HiddenObject, "HiddenObject"},
    {Layers::StickerPage, "StickerPage"},
    {Layers::TitlePage, "TitlePage"},
    {Layers::KetchupPage, "KetchupPage"},
    {Layers::Balloons, "Balloons"},
    {Layers::Cactus, "Cactus"},
}};

}  // namespace

int Layers::nameToLayer(std::string_view name) {
    for (const auto& [index, layerName] : kLayerNames)
        if (layerName == name) return index;
    return -1;
}

std::string_view Layers::layerToName(int layer) {
    for (const auto& [index, layerName] : kLayerNames)
        if (index == layer) return layerName;
    return {};
}

int Layers::getMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // An unknown name comes back as -1 and is skipped, since it cannot be shifted by. Water and UI
    // give 1 << 4 | 1 << 5 = 48.
    for (std::string_view name : names)
        if (const int layer = nameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

}  // namespace engine
