#pragma once

#include <optional>

#include "engine/math/Vec3.h"
#include "engine/render/PrimitiveType.h"

// Where a straight line first meets one of the built-in meshes, all in the mesh's own unit space
// (the mesh as its renderer draws it before the object's transform): a box and a quad of side 1,
// a sphere of diameter 1, a cylinder and a capsule of diameter 1 and height 2.
namespace sightlines {

// The fraction (0..1) of the way from `from` to `to` where the line enters the shape, if it does.
std::optional<float> entersAt(engine::PrimitiveType shape, engine::Vec3 from, engine::Vec3 to);

}  // namespace sightlines
