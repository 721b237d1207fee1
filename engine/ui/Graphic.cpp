#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return object().getComponentInParent<Canvas>(); }

}  // namespace engine
