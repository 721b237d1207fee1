#pragma once

#include <cstdint>
#include <vector>

#include "engine/frontend/DrawList.h"

namespace engine {

struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;  // v = 0 at the bottom of the texture
};

// Vertex and index data of the generated primitives, in the engine's usual sizes: a unit box,
// a sphere of diameter 1, a cylinder and a capsule of diameter 1 and height 2, a 10 × 10 plane
// facing +y and a unit quad facing −z (towards a camera that looks along +z).
struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    static PrimitiveMesh build(PrimitiveShape shape);
};

}  // namespace engine
