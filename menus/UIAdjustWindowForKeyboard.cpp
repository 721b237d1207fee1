#include "menus/UIAdjustWindowForKeyboard.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

int UIAdjustWindowForKeyboard::GetKeyboardSize() const {
    return engine().system<engine::OnScreenKeyboard>().height();
}

void UIAdjustWindowForKeyboard::onUpdate() {
    const int keyboard = GetKeyboardSize();
    const engine::Screen& screen = engine().system<engine::Screen>();
    // In whole pixels, as the keyboard reports them.
    const float centre = static_cast<float>(screen.height - (screen.height - keyboard) / 2);
    auto* rect = getComponent<engine::RectTransform>();
    if (!rect) {
        transform().setPosition({transform().position().x, centre, 0});
        return;
    }
    // A UI window is placed in canvas units: move its pivot to that height on the screen.
    const engine::Vec2 size = screen.size();
    const float pivotY = rect->localToScreenPoint({0, 0}, size).y;
    const engine::Canvas* canvas = rect->canvas();
    const float pixelsPerUnit = canvas ? canvas->scaleFactor(size) : 1;
    engine::Vec2 position = rect->anchoredPosition();
    position.y += (centre - pivotY) / pixelsPerUnit;
    rect->setAnchoredPosition(position);
}
