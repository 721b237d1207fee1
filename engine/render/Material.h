#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Asset.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture.h"

namespace engine {

// Surface settings of a renderer: main colour and texture plus named properties ("_TintColor").
// A Material is a value: copying one gives an independent material.
class Material : public Asset {
public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kTintColor = "_TintColor";

    Material() = default;
    explicit Material(std::string name, Color color = Color::white()) : Asset(std::move(name)), color(color) {}

    Color color = Color::white();  // the property "_Color"
    std::shared_ptr<Texture> mainTexture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    bool lit = true;  // shaded by the scene light; unlit materials show their colour as is
    BlendMode blendMode = BlendMode::Alpha;

    // The colour things are drawn in: `color` times "_TintColor" where the material has one
    // (a shadow fades by the alpha of its tint).
    Color drawnColor() const;

    // Named properties. "_Color" reads and writes `color`.
    void setColor(std::string_view property, Color value);
    Color getColor(std::string_view property) const;  // white when the material lacks it
    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property) const;  // 0 when the material lacks it
    bool hasProperty(std::string_view property) const;

    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
