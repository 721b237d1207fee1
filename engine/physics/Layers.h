#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

// The app's physics layers. Indices are fixed: scenes and layer masks depend on them.
class Layers {
public:
    static constexpr int kCount = 32;

    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int HiddenObject = 8;
    static constexpr int StickerPage = 9;
    static constexpr int TitlePage = 10;
    static constexpr int KetchupPage = 11;
    static constexpr int Balloons = 12;
    static constexpr int Cactus = 13;

    // Every layer but "Ignore Raycast": what ray casts test unless told otherwise.
    static constexpr int kDefaultRaycastLayers = ~(1 << IgnoreRaycast);
    static constexpr int kAllLayers = ~0;

    // The layer's index, or -1 for a name that is not one of ours.
    static int nameToLayer(std::string_view name);
    // The layer's name, or an empty view for an unnamed index.
    static std::string_view layerToName(int layer);
    // A bit mask with one bit per named layer; unknown names add nothing.
    static int getMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
