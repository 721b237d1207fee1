/*
 * Stores a material's named colours and floats in two maps, with "_Color" routed to the public
 * field `color` so that both ways of reaching it agree. Reading a missing property gives a default
 * and does not create it.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::setColor(std::string_view property, Color value) {
    if (property == kMainColor) {
        color = value;
        return;
    }
    // The lookup takes the string_view as it is, so a key string is built only for a new property.
    if (auto it = colors_.find(property); it != colors_.end())
        it->second = value;
    else
        colors_.emplace(std::string(property), value);
}

Color Material::getColor(std::string_view property) const {
    if (property == kMainColor) return color;
    const auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::setFloat(std::string_view property, float value) {
    if (auto it = floats_.find(property); it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(property), value);
}

float Material::getFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

Color Material::drawnColor() const {
    // Looked up directly because an absent tint must leave `color` as it is.
    const auto tint = colors_.find(kTintColor);
    if (tint == colors_.end()) return color;
    return color * tint->second;
}

bool Material::hasProperty(std::string_view property) const {
    return property == kMainColor || colors_.count(property) != 0 || floats_.count(property) != 0;
}

}  // namespace engine
