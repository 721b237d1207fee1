#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

// Small helpers for laying out screen-space UI in the scene builders.
namespace content {

// A child with a rectangle anchored at `anchor` (0..1 of the parent), offset by `position`.
engine::RectTransform& uiChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size);
engine::Label& addLabel(engine::SceneObject& object, const std::string& text, float fontSize,
                        engine::Color color = engine::Color::white());
// A label whose text comes from the language table under `key`.
engine::Label& addTranslatedLabel(engine::SceneObject& object, const std::string& key,
                                  engine::Color color = engine::Color::white());
engine::Image& addImage(engine::SceneObject& object, engine::Color color);

}  // namespace content
