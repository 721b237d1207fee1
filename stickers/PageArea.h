#pragma once

#include "engine/math/Vec3.h"

// The part of a page that its stickers may lie on: a rectangle about a centre, across (x) and in
// depth (z). A point outside is moved onto the nearest edge; its height is left alone.
class PageArea {
public:
    static engine::Vec3 keepInside(engine::Vec3 point, engine::Vec3 centre, float halfWidth, float halfDepth);
};
