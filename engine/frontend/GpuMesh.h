#pragma once

#include <cstdint>
#include <vector>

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

    // The whole mesh, or one of its parts (a part past the last draws the last one again).
    void draw(int part = -1) const;

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::uint32_t indexCount_ = 0;
    std::vector<PrimitiveMesh::Part> parts_;
};

}  // namespace engine
