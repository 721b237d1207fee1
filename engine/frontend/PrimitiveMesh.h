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
// A mesh's parts (submeshes) are runs of its indices, each drawn with its own material: the
// box has two, its top and sides and then its bottom face (a tile's back and face); the other
// shapes have one.
struct PrimitiveMesh {
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;  // filled by build(): at least one

    static PrimitiveMesh build(PrimitiveShape shape);

    // The indices that the whole mesh (`part` < 0) or one of its parts covers; a part past the
    // last is the last one again.
    Part indicesOf(int part) const { return indicesOf(parts, static_cast<std::uint32_t>(indices.size()), part); }
    // The same for a mesh of `indexCount` indices in `parts` whose vertices are kept elsewhere.
    static Part indicesOf(const std::vector<Part>& parts, std::uint32_t indexCount, int part);

private:
    static PrimitiveMesh buildShape(PrimitiveShape shape);
};

}  // namespace engine
