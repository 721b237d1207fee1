#include "stickers/PageArea.h"

namespace {

// The far edge is tested first, then the near one.
float keepWithin(float value, float centre, float half) {
    if (value > centre + half) value = centre + half;
    if (value < centre - half) value = centre - half;
    return value;
}

}  // namespace

engine::Vec3 PageArea::keepInside(engine::Vec3 point, engine::Vec3 centre, float halfWidth, float halfDepth) {
    return {keepWithin(point.x, centre.x, halfWidth), point.y, keepWithin(point.z, centre.z, halfDepth)};
}
