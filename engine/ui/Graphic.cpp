#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawnColor() const {
    Color drawn = color;
    drawn.a *= CanvasGroup::effectOn(object()).alpha;
    return drawn;
}

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return object().getComponentInParent<Canvas>(); }

}  // namespace engine
