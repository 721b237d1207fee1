/*
 * Builds the objects of a tap-to-place page in two separate groups: the tap surface and flat
 * pictures go into the page scene, while the bar, buttons and marker go under its canvas. A page
 * makes the canvas first, hangs the bar on its root and puts buttons inside. A click reaches the
 * caller's action together with the button's own object, which lets a page script move its marker
 * there.
 */
#include "content/pages/StickerPageKit.h"

#include "app/GameButtonFunctions.h"
#include "content/UiBuilding.h"
#include "content/pages/PageKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::pages {

namespace {

// Above the page scenes' game canvases' neighbours, below the app's menus.
constexpr int kCanvasOrder = 40;
const engine::Color kBar = engine::Color::fromBytes(255, 250, 235, 235);
const engine::Color kBarEdge = engine::Color::fromBytes(250, 177, 160);

}  // namespace

void addPageSurface(engine::SceneObject& pageScene, int layer) {
    engine::SceneObject& surface = pageScene.createChild("PageSurface");
    surface.setLayer(layer);
    // Kept very thin so that a ray meets the box almost at the height of the page, even at a
    // slant.
    surface.addComponent<engine::BoxCollider>().setSize({20, 0.02f, 28});
}

engine::Camera* arCamera(engine::SceneObject& pageScene) {
    // Looked up by name, so renaming the object breaks this. The result is also null if the object
    // has no Camera.
    engine::SceneObject* camera = pageScene.engine().find("ARCamera");
    return camera ? camera->getComponent<engine::Camera>() : nullptr;
}

PageCanvas addPageCanvas(engine::SceneObject& pageScene) {
    return addPageCanvas(pageScene, "PageCanvas", kCanvasOrder);
}

engine::SceneObject& addButtonBar(engine::SceneObject& canvas, float height) {
    // Half the height as position puts the bar's lower edge on the bottom of the screen: for 420
    // the middle is at 210. Once the anchors below span both corners, a width of 0 means the full
    // width of the canvas.
    engine::RectTransform& bar = uiChild(canvas, "ButtonBar", {0.5f, 0}, {0, height / 2}, {0, height});
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    addImage(bar.object(), kBar);
    // Centred on the bar's top line, so half of its 8 units stand above the bar.
    engine::RectTransform& edge = uiChild(bar.object(), "Edge", {0.5f, 1}, {0, 0}, {0, 8});
    edge.anchorMin = {0, 1};
    edge.anchorMax = {1, 1};
    addImage(edge.object(), kBarEdge).raycastTarget = false;
    return bar.object();
}

engine::Button& pictureButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                              float size, const std::shared_ptr<engine::Sprite>& picture,
                              GameButtonFunctions& clicks,
                              std::function<void(engine::SceneObject& button)> action) {
    engine::SceneObject& object = uiChild(parent, name, {0.5f, 0.5f}, position, {size, size}).object();
    // The object is captured by reference and the action is moved into the click handler, which
    // keeps it for later clicks.
    engine::Button& button = makeGameButton(object, engine::Color::white(), clicks,
                                            {[&object, action = std::move(action)] { action(object); }});
    // Relies on makeGameButton having put an Image on the object; the pointer is not checked.
    auto& image = *object.getComponent<engine::Image>();
    image.sprite = picture;
    image.preserveAspect = true;
    // A sticker that is not earned yet shows as a faint grey shape.
    button.disabledColor = engine::Color(0.35f, 0.35f, 0.35f, 0.45f);
    return button;
}

engine::SceneObject& addChoiceMarker(engine::SceneObject& button, float size,
                                     const std::shared_ptr<engine::Sprite>& ring) {
    engine::SceneObject& marker =
        uiChild(button, "ChoiceMarker", {0.5f, 0.5f}, {0, 0}, {size, size}).object();
    engine::Image& image = addImage(marker, engine::Color::white());
    image.sprite = ring;
    // The ring covers the button, so as a raycast target it would take the button's clicks.
    image.raycastTarget = false;
    return marker;
}

engine::SceneObject& addFlatPicture(engine::SceneObject& parent, const std::string& name,
                                    const std::shared_ptr<engine::Sprite>& picture, float scale) {
    engine::SceneObject& object = parent.createChild(name);
    // Without the turn the sprite would stand upright on the page instead of lying on it.
    object.transform().setLocalEulerAngles({90, 0, 0});
    object.transform().setLocalScale({scale, scale, scale});
    object.addComponent<engine::SpriteRenderer>().sprite = picture;
    object.setActive(false);
    return object;
}

}  // namespace content::pages
