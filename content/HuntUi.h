#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

// UI pieces shared by the hunt's display and the achievements menu.
namespace content {

// Their inks: purple titles and dark grey texts.
inline constexpr engine::Color kHuntTitleColor = engine::Color::fromBytes(108, 92, 231);
inline constexpr engine::Color kHuntTextColor = engine::Color::fromBytes(45, 52, 54);

// A child over the whole of its parent's rectangle, laid out from its middle.
engine::SceneObject& addScreenArea(engine::SceneObject& parent, const std::string& name);

// A child showing a sprite in its rectangle, keeping the sprite's shape.
engine::Image& addPicture(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size,
                          std::shared_ptr<engine::Sprite> sprite = nullptr);
// A hidden new-item marker (the red dot a find lights) at `position` from the middle of `on`;
// `closer`, when given, is the menu whose opening puts it out again.
engine::SceneObject& addNewItemMarker(engine::SceneObject& on, engine::Vec2 position,
                                      std::shared_ptr<engine::Sprite> sprite, engine::SceneObject* closer = nullptr);
// A button drawn as a sprite tinted in `color`.
engine::Button& addSpriteButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, engine::Color color,
                                std::shared_ptr<engine::Sprite> sprite);

}  // namespace content
