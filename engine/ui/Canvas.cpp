/*
 * Works out how many screen pixels one canvas unit covers, falling back to 1 for unusable sizes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

float Canvas::scaleFactor(Vec2 screenSize) const {
    if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 ||
        screenSize.y <= 0)
        return 1;
    // Twice the reference width at the same height gives logs 1 and 0; a match of 0.5 then yields
    // 2^0.5, about 1.41.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactor() const { return scaleFactor(engine().system<Screen>().size()); }

}  // namespace engine
