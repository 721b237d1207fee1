#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

class GameButtonFunctions;

namespace engine {
class Button;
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
// The holder of a tabbed menu's tabs behind: they show faded, so the tab in front stands out.
void fadeTabsBehind(engine::SceneObject& holder);

// The game screens' building blocks.
// Stretches the object's rectangle (added if it has none) over its parent's.
engine::RectTransform& fillParent(engine::SceneObject& object);
// A child that fills its parent's rectangle.
engine::SceneObject& screenLayer(engine::SceneObject& parent, const std::string& name);
// A child label showing the language table's text for `key`.
engine::Label& translatedChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, const std::string& key,
                               engine::Color color = engine::Color::white());
// A child label whose text the game writes.
engine::Label& labelChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size, float fontSize,
                          engine::Color color = engine::Color::white());
// A child label showing a number, "0" until the game writes one.
engine::Label& numberChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float fontSize,
                           engine::Color color = engine::Color::white());
// Makes the object a coloured button: a click plays the click of `clicks`, then runs `actions` in
// turn.
engine::Button& makeGameButton(engine::SceneObject& object, engine::Color color, GameButtonFunctions& clicks,
                               std::vector<std::function<void()>> actions);
// A coloured button with a translated caption (its child "Text"), made by makeGameButton.
engine::Button& gameButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& key,
                           engine::Color color, GameButtonFunctions& clicks,
                           std::vector<std::function<void()>> actions);
// A hidden full-screen window: a screen dimmed in `dimColor`, which keeps taps off the page behind
// it, and a centred "Panel" of the given size for the window's contents.
engine::SceneObject& gameWindow(engine::SceneObject& parent, const std::string& name, engine::Vec2 size,
                                engine::Color panelColor,
                                engine::Color dimColor = engine::Color::fromBytes(0, 0, 0, 110));
// The "Panel" of a window made by gameWindow.
engine::SceneObject& panelOf(engine::SceneObject& window);

}  // namespace content
