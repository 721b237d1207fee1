#pragma once

#include "engine/frontend/GlApi.h"
#include "engine/frontend/PrimitiveMesh.h"

namespace engine {

// A primitive mesh uploaded once into a vertex array (position 0, normal 1, uv 2).
class GpuMesh {
public:
    explicit GpuMesh(const PrimitiveMesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void draw() const;

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine
