#include "content/UiBuilding.h"

#include "app/GameButtonFunctions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/TranslatorScript.h"

namespace content {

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

engine::SceneObject& screenLayer(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& layer = parent.createChild(name);
    auto& area = layer.addComponent<engine::RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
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

engine::Button& gameButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size, const std::string& key, engine::Color color,
                           GameButtonFunctions& clicks, std::function<void()> action) {
    engine::SceneObject& object = uiChild(parent, name, {0.5f, 0.5f}, position, size).object();
    addImage(object, color);
    auto& button = object.addComponent<engine::Button>();
    translatedChild(object, "Text", {0.5f, 0.5f}, {0, 0}, size, key);
    button.onClick.add([&clicks] { clicks.PlaySound(0); });
    button.onClick.add(std::move(action));
    return button;
}

engine::SceneObject& gameWindow(engine::SceneObject& parent, const std::string& name, engine::Vec2 size,
                                engine::Color panelColor) {
    engine::SceneObject& window = screenLayer(parent, name);
    addImage(window, engine::Color::fromBytes(0, 0, 0, 110));
    addImage(uiChild(window, "Panel", {0.5f, 0.5f}, {0, 0}, size).object(), panelColor);
    window.setActive(false);
    return window;
}

}  // namespace content
