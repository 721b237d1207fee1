/*
 * Puts screen-space UI together from small steps that build on one another. uiChild makes an
 * object with a fixed-size rectangle, the add functions put a label or picture on an object that
 * already exists, and the child functions join the two; buttons and windows are assembled from
 * these steps. Apart from fadeTabsBehind, the functions return a reference, so a builder can
 * adjust the piece or hang the next one under it.
 */
#include "content/UiBuilding.h"

#include "app/GameButtonFunctions.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/TranslatorScript.h"

namespace content {

// Both anchors sit on one point, so the rectangle does not stretch with its parent and sizeDelta
// is its whole size: {200, 80} stays 200 by 80.
engine::RectTransform& uiChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size) {
    auto& rect = parent.createChild(name).addComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.setAnchoredPosition(position);
    return rect;
}

engine::Label& addLabel(engine::SceneObject& object, const std::string& text, float fontSize,
                        engine::Color color) {
    auto& label = object.addComponent<engine::Label>(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAlignment::MiddleCenter;
    return label;
}

engine::Label& addTranslatedLabel(engine::SceneObject& object, const std::string& key, engine::Color color) {
    engine::Label& label = addLabel(object, "", engine::TextFields{}.fontSize, color);
    object.addComponent<TranslatorScript>().plaintextKey = key;
    return label;
}

engine::Image& addImage(engine::SceneObject& object, engine::Color color) {
    auto& image = object.addComponent<engine::Image>();
    image.color = color;
    return image;
}

// One group on the holder fades everything under it together, so the tab in front has to live
// outside the holder.
void fadeTabsBehind(engine::SceneObject& holder) {
    holder.addComponent<engine::CanvasGroup>().alpha = 0.5f;
}

// An existing rectangle is reused. With the anchors at opposite corners, a sizeDelta of zero means
// exactly the parent's size. The anchored position is left as it was.
engine::RectTransform& fillParent(engine::SceneObject& object) {
    auto* area = object.getComponent<engine::RectTransform>();
    if (!area) area = &object.addComponent<engine::RectTransform>();
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    area->sizeDelta = {0, 0};
    return *area;
}

engine::SceneObject& screenLayer(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& layer = parent.createChild(name);
    fillParent(layer);
    return layer;
}

engine::Label& translatedChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, const std::string& key,
                               engine::Color color) {
    return addTranslatedLabel(uiChild(parent, name, anchor, position, size).object(), key, color);
}

engine::Label& labelChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color) {
    return addLabel(uiChild(parent, name, anchor, position, size).object(), "", fontSize, color);
}

engine::Label& numberChild(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color) {
    return addLabel(uiChild(parent, name, anchor, position, size).object(), "0", fontSize, color);
}

engine::Button& makeGameButton(engine::SceneObject& object, engine::Color color, GameButtonFunctions& clicks,
                               std::vector<std::function<void()>> actions) {
    addImage(object, color);
    auto& button = object.addComponent<engine::Button>();
    // The buttons' first sound is their click. The page may go before its buttons' actions do.
    const engine::Ref<GameButtonFunctions> sounds(clicks);
    // Added before the loop below, so the click sounds before an action can close the page. The
    // reference is tested at click time: once its target is gone, only the sound is skipped.
    button.onClick.add([sounds] {
        if (sounds) sounds->PlaySound(0);
    });
    for (auto& action : actions) button.onClick.add(std::move(action));
    return button;
}

engine::Button& gameButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& key,
                           engine::Color color, GameButtonFunctions& clicks,
                           std::vector<std::function<void()>> actions) {
    engine::SceneObject& object = uiChild(parent, name, anchor, position, size).object();
    engine::Button& button = makeGameButton(object, color, clicks, std::move(actions));
    // The caption takes the button's own size and centre, so the text is centred on the whole
    // button.
    translatedChild(object, "Text", {0.5f, 0.5f}, {0, 0}, size, key);
    return button;
}

engine::SceneObject& gameWindow(engine::SceneObject& parent, const std::string& name, engine::Vec2 size,
                                engine::Color panelColor, engine::Color dimColor) {
    engine::SceneObject& window = screenLayer(parent, name);
    addImage(window, dimColor);
    addImage(uiChild(window, "Panel", {0.5f, 0.5f}, {0, 0}, size).object(), panelColor);
    // Windows start hidden, so whoever opens one has to activate it.
    window.setActive(false);
    return window;
}

// Looks the panel up by the name gameWindow gives it, so the two strings must stay equal and the
// window must have such a child.
engine::SceneObject& panelOf(engine::SceneObject& window) {
    return *window.find("Panel");
}

}  // namespace content
