/*
 * Flips a layout when the current language's reading direction differs from the one the layout now
 * stands in; a second flip restores it, so onEnable compares before it acts.
 */
#include "localization/RightToLeftMirror.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/LanguageHub.h"

namespace {

engine::TextAlignment mirrored(engine::TextAlignment alignment) {
    // Three columns in each of three rows: left and right trade places.
    const int value = static_cast<int>(alignment);
    const int column = value % 3;
    // Only the column changes: value 5 has column 2, so 5 - 2 + 0 gives 3, while the middle column
    // 1 maps to itself.
    return static_cast<engine::TextAlignment>(value - column + (2 - column));
}

}  // namespace

bool RightToLeftMirror::readsRightToLeft(std::string_view language) {
    return language == "Arabic";
}

void RightToLeftMirror::onEnable() {
    if (readsRightToLeft(LanguageHub::appLanguage) != mirrored_) mirrorBelow();
}

void RightToLeftMirror::mirrorBelow() {
    for (engine::RectTransform* rect : object().getComponentsInChildren<engine::RectTransform>(true)) {
        if (&rect->object() == &object()) continue;
        const engine::Vec2 position = rect->anchoredPosition();
        // Saved first because the next line overwrites anchorMin.x, which the new anchorMax.x
        // still needs.
        const float minX = rect->anchorMin.x;
        rect->anchorMin.x = 1 - rect->anchorMax.x;
        rect->anchorMax.x = 1 - minX;
        rect->pivot.x = 1 - rect->pivot.x;
        rect->setAnchoredPosition({-position.x, position.y});
    }
    for (engine::Label* label : object().getComponentsInChildren<engine::Label>(true))
        label->alignment = mirrored(label->alignment);
    mirrored_ = !mirrored_;
}
