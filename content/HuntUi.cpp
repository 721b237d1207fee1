/*
 * Small builders that lay out a child with uiChild, give it an image where one is needed and
 * return the new piece for the caller to adjust further.
 */
#include "content/HuntUi.h"

#include "content/UiBuilding.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progress/UITurnOffNewItemIndicatorScript.h"

namespace content {

engine::SceneObject& addScreenArea(engine::SceneObject& parent, const std::string& name) {
    // The anchors move to the parent's corners below, so the zero size then means no difference
    // from the parent's size, and the area follows the parent when that is resized.
    auto& area = uiChild(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    return area.object();
}

engine::Image& addPicture(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size, std::shared_ptr<engine::Sprite> sprite) {
    engine::Image& image =
        addImage(uiChild(parent, name, anchor, position, size).object(), engine::Color::white());
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    return image;
}

engine::SceneObject& addNewItemMarker(engine::SceneObject& on, engine::Vec2 position,
                                      std::shared_ptr<engine::Sprite> sprite, engine::SceneObject* closer) {
    engine::Image& dot = addPicture(on, "NewItemIndicator", {0.5f, 0.5f}, position, {56, 56}, std::move(sprite));
    // The dot must not catch taps meant for what it lies on.
    dot.raycastTarget = false;
    dot.object().setActive(false);
    // Without a closer no script is added, and the dot has to be put out elsewhere.
    if (closer) closer->addComponent<UITurnOffNewItemIndicatorScript>().newItemIndicator = &dot.object();
    return dot.object();
}

engine::Button& addSpriteButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, engine::Color color,
                                std::shared_ptr<engine::Sprite> sprite) {
    engine::SceneObject& object = uiChild(parent, name, anchor, position, size).object();
    // Leaves preserveAspect at its default, unlike addPicture.
    addImage(object, color).sprite = std::move(sprite);
    return object.addComponent<engine::Button>();
}

}  // namespace content
