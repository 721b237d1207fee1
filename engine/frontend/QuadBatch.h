#pragma once

#include <vector>

#include "engine/frontend/GlApi.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

// Textured, coloured quads collected on the CPU and drawn in one call (position 0, texture
// coordinates 1, colour 2). The caller binds program, matrix and texture before flush().
class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Corners counter-clockwise from the bottom left; (u0, t0) is the top-left texture corner.
    void add(Vec3 bottomLeft, Vec3 bottomRight, Vec3 topRight, Vec3 topLeft, float u0, float t0, float u1,
             float t1, Color color);
    bool empty() const { return vertices_.empty(); }
    void flush();

private:
    struct Vertex {
        float x, y, z, u, t, r, g, b, a;
    };
    std::vector<Vertex> vertices_;
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace engine
