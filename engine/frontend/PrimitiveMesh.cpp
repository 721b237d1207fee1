/*
 * Generates the vertices and triangle indices of the primitive shapes on the CPU. build() has
 * buildShape() pick a builder, then makes sure that the mesh has at least one part. The flat
 * shapes are put together from addFace() grids, while the round ones sweep rings of vertices and
 * join neighbouring columns. indicesOf() later turns a part number into the run of indices to
 * draw.
 */
#include "engine/frontend/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Adds a flat rectangle with corner `origin` spanned by `du` and `dv`, facing `normal`.
void addFace(PrimitiveMesh& mesh, Vec3 origin, Vec3 du, Vec3 dv, Vec3 normal, int steps = 1) {
    // Indices count from the vertices already present, so several faces can be added to one mesh.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // A side of `steps` cells needs steps + 1 points: the plane's 10 steps give 121 vertices and
    // 600 indices. The texture still spans the whole face once.
    for (int j = 0; j <= steps; ++j)
        for (int i = 0; i <= steps; ++i) {
            const float s = static_cast<float>(i) / steps, t = static_cast<float>(j) / steps;
            const Vec3 p = origin + du * s + dv * t;
            mesh.vertices.push_back({p.x, p.y, p.z, normal.x, normal.y, normal.z, s, t});
        }
    const auto row = static_cast<std::uint32_t>(steps + 1);
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
            // With one step and base 0 the corners are 0 to 3, row is 2, and the two triangles are
            // 0, 1, 3 and 0, 3, 2.
            const std::uint32_t a = base + j * row + i;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
        }
}

// Faces share no vertices, since each corner needs a different normal and texture coordinate per
// face: 24 vertices and 36 indices in all.
PrimitiveMesh box() {
    PrimitiveMesh m;
    const float h = 0.5f;
    addFace(m, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});  // front (towards the camera)
    addFace(m, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});    // back
    addFace(m, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});    // right
    addFace(m, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});  // left
    addFace(m, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});    // top
    // The bottom must be added last, because a part is one unbroken run of indices. Five faces of
    // 6 indices make the first part {0, 30} and the bottom {30, 6}.
    const auto sidesAndTop = static_cast<std::uint32_t>(m.indices.size());
    addFace(m, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});  // bottom
    m.parts = {{0, sidesAndTop}, {sidesAndTop, static_cast<std::uint32_t>(m.indices.size()) - sidesAndTop}};
    return m;
}

// A sphere of diameter 1 whose halves are pulled apart by `stretch` along y (a capsule).
PrimitiveMesh roundBody(float stretch) {
    PrimitiveMesh m;
    const int rings = 16, segments = 24;
    // For the capsule, rows 8 and 9 both lie on ring 8, the equator, shifted by -0.5 and +0.5 when
    // `stretch` is 1. The strip between them is the straight wall, and y runs from -1 to 1.
    const int rows = stretch > 0 ? rings + 1 : rings;  // a capsule repeats the equator, once per half
    for (int row = 0; row <= rows; ++row) {
        const bool upper = stretch > 0 && row > rings / 2;
        const int ring = upper ? row - 1 : row;
        const float phi = mathf::pi * ring / rings;  // from the bottom pole up
        const float shift = stretch > 0 ? (upper ? stretch / 2 : -stretch / 2) : 0.f;
        // The last column repeats the position of the first with u = 1 instead of 0; sharing the
        // vertices would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * mathf::pi * s / segments;
            const Vec3 n{-std::sin(phi) * std::sin(theta), -std::cos(phi), -std::sin(phi) * std::cos(theta)};
            m.vertices.push_back({n.x * 0.5f, n.y * 0.5f + shift, n.z * 0.5f, n.x, n.y, n.z,
                                  static_cast<float>(s) / segments, static_cast<float>(row) / rows});
        }
    }
    // Each row holds 25 vertices, the repeated column included. In the rows at the poles one
    // triangle of each pair has practically no area.
    const std::uint32_t stride = segments + 1;
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r)
        for (std::uint32_t s = 0; s < segments; ++s) {
            const std::uint32_t a = r * stride + s;
            m.indices.insert(m.indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    return m;
}

PrimitiveMesh cylinder() {
    PrimitiveMesh m;
    const int segments = 24;
    // Bottom and top vertices alternate, so column s starts at index 2s, with its top vertex right
    // after it.
    for (int s = 0; s <= segments; ++s) {
        const float theta = 2 * mathf::pi * s / segments;
        const float x = -std::sin(theta), z = -std::cos(theta);
        const float u = static_cast<float>(s) / segments;
        m.vertices.push_back({x * 0.5f, -1, z * 0.5f, x, 0, z, u, 0});
        m.vertices.push_back({x * 0.5f, 1, z * 0.5f, x, 0, z, u, 1});
    }
    for (std::uint32_t s = 0; s < segments; ++s) {
        const std::uint32_t a = s * 2;
        m.indices.insert(m.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    // The caps need their own vertices, because their normals point along y and not outwards. The
    // same y serves as height and as normal, which works only because the half height is 1.
    for (const float y : {-1.f, 1.f}) {
        const auto centre = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.push_back({0, y, 0, 0, y, 0, 0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * mathf::pi * s / segments;
            const float x = -std::sin(theta), z = -std::cos(theta);
            m.vertices.push_back({x * 0.5f, y, z * 0.5f, 0, y, 0, 0.5f + x * 0.5f, 0.5f + z * 0.5f});
        }
        // A fan around the centre: the rim's 25 points follow it directly, so the last triangle
        // ends at centre + 25.
        for (std::uint32_t s = 0; s < segments; ++s)
            m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
    }
    return m;
}

}  // namespace

PrimitiveMesh PrimitiveMesh::build(PrimitiveShape shape) {
    PrimitiveMesh mesh = buildShape(shape);
    // Only box() sets parts itself; any other mesh becomes a single part over all its indices.
    if (mesh.parts.empty()) mesh.parts = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
    return mesh;
}

PrimitiveMesh::Part PrimitiveMesh::indicesOf(const std::vector<Part>& parts, std::uint32_t indexCount, int part) {
    // The negative test must come before the cast below, which would turn -1 into a huge number
    // and so choose the last part.
    if (part < 0 || parts.empty()) return {0, indexCount};
    return parts[std::min(static_cast<std::size_t>(part), parts.size() - 1)];
}

PrimitiveMesh PrimitiveMesh::buildShape(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return box();
        case PrimitiveShape::Sphere: return roundBody(0);
        case PrimitiveShape::Capsule: return roundBody(1);
        case PrimitiveShape::Cylinder: return cylinder();
        case PrimitiveShape::Plane: {
            PrimitiveMesh m;
            addFace(m, {-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, 10);
            return m;
        }
        case PrimitiveShape::Quad: {
            PrimitiveMesh m;
            addFace(m, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
            return m;
        }
    }
    // Reached only for a value that is none of the enumerators; build() then gives the empty mesh
    // one part of zero indices.
    return {};
}

}  // namespace engine
