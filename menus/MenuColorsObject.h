#pragma once

#include "engine/math/Color.h"
#include "engine/render/Asset.h"

// The ten menu colours that menu pictures are tinted in, loaded as the resource "MenuColors".
class MenuColorsObject : public engine::Asset {
public:
    static constexpr const char* kResourceName = "MenuColors";

    MenuColorsObject() : Asset(kResourceName) {}

    engine::Color red{0.8f, 0, 0, 1};
    engine::Color orange{0.8f, 0.4f, 0, 1};
    engine::Color yellow{0.8f, 0.8f, 0, 1};
    engine::Color green{0, 0.8f, 0, 1};
    engine::Color darkGreen{0, 0.4f, 0, 1};
    engine::Color blue{0, 0, 0.8f, 1};
    engine::Color paleBlue{0.6f, 0.6f, 0.8f, 1};
    engine::Color lavender{0.6f, 0.4f, 0.8f, 1};
    engine::Color purple{0.8f, 0, 0.8f, 1};
    engine::Color berry{0.8f, 0.4f, 0.8f, 1};
    engine::Color test{0, 0, 0, 1};
};
