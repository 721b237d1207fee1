/*
 * Copies a mesh's vertices and indices into GPU buffers and draws ranges of them. Construction,
 * drawing and destruction each need the owning OpenGL context to be current.
 */
#include "engine/frontend/GpuMesh.h"

#include <cstddef>
#include <cstdint>

namespace engine {

GpuMesh::GpuMesh(const PrimitiveMesh& mesh)
    : indexCount_(static_cast<std::uint32_t>(mesh.indices.size())), parts_(mesh.parts) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ibo_);
    // The vertex array records this binding, so it must be bound already; draw() then needs to
    // bind nothing else.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, u)));
    // Unbound so that later index buffer bindings do not change this vertex array.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::draw(int part) const {
    glBindVertexArray(vao_);
    const PrimitiveMesh::Part p = PrimitiveMesh::indicesOf(parts_, indexCount_, part);
    // With an index buffer bound, the last argument is a byte offset: firstIndex 36 becomes 144.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(p.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(p.firstIndex) * sizeof(std::uint32_t)));
}

}  // namespace engine
