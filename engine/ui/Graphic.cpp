/*
 * Derives a graphic's final colour and finds its rectangle and canvas through the object's
 * components.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

Color Graphic::drawnColor() const {
    Color drawn = color;
    // Disabled widgets and blocking canvas groups also bring the tint, as isInteractable() covers
    // both.
    if (const auto* widget = getComponent<Selectable>(); widget && !widget->isInteractable())
        drawn = drawn * widget->disabledColor;
    drawn.a *= CanvasGroup::effectOn(object()).alpha;
    return drawn;
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return object().getComponentInParent<Canvas>();
}

}  // namespace engine
