#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/pages/PageCanvas.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

class GameButtonFunctions;

namespace engine {
class Button;
class Camera;
class SceneObject;
class Sprite;
}  // namespace engine

// What the three tap-to-place pages (the sticker board, the title page and the ketchup page) are
// built from: the invisible surface their taps land on, the AR camera, a canvas of picture buttons
// along the bottom of the screen and flat pictures lying on the page.
namespace content::pages {

// An invisible box over the whole page (20 × 28 units) on the page's own physics layer; the
// printed page shows through it.
void addPageSurface(engine::SceneObject& pageScene, int layer);

// The AR camera of the main scene, which page taps are cast from (null while there is none).
engine::Camera* arCamera(engine::SceneObject& pageScene);

// The page's own screen canvas, "PageCanvas".
PageCanvas addPageCanvas(engine::SceneObject& pageScene);

// A bar along the bottom of the screen, `height` canvas units tall, for the page's buttons.
engine::SceneObject& addButtonBar(engine::SceneObject& canvas, float height);

// A square button showing a picture; a click sounds, then runs `action` with the button's object.
engine::Button& pictureButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                              float size, const std::shared_ptr<engine::Sprite>& picture,
                              GameButtonFunctions& clicks,
                              std::function<void(engine::SceneObject& button)> action);

// The highlight that sits on the chosen button, placed on `button` to begin with.
engine::SceneObject& addChoiceMarker(engine::SceneObject& button, float size,
                                     const std::shared_ptr<engine::Sprite>& ring);

// A picture lying flat on the page (turned 90° about x), drawn by a sprite renderer; hidden until
// its page's script shows it.
engine::SceneObject& addFlatPicture(engine::SceneObject& parent, const std::string& name,
                                    const std::shared_ptr<engine::Sprite>& picture, float scale = 1);

}  // namespace content::pages
