#pragma once

namespace engine {

// The built-in meshes a mesh renderer can show, each of unit size, centred on the object.
enum class PrimitiveType { Box, Sphere, Cylinder, Plane, Quad, Capsule };

}  // namespace engine
