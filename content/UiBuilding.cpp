#include "content/UiBuilding.h"

#include "engine/core/SceneObject.h"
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

engine::Label& addLabel(engine::SceneObject& object, const std::string& text, float fontSize, engine::Color color) {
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

}  // namespace content
