/*
 * Collects coloured, textured quads in memory and draws them in one call. add only appends; flush
 * uploads the list, draws it and empties it. Neither sets a shader or texture, so the ones bound
 * at flush apply to the whole batch, and a caller must flush before changing them.
 */
#include "engine/frontend/QuadBatch.h"

#include <cstddef>

namespace engine {

QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::add(Vec3 bl, Vec3 br, Vec3 tr, Vec3 tl, float u0, float t0, float u1, float t1, Color c) {
    // t1 goes to the bottom corners and t0 to the top ones, which matches an atlas whose rows
    // start at the top.
    const Vertex a{bl.x, bl.y, bl.z, u0, t1, c.r, c.g, c.b, c.a};
    const Vertex b{br.x, br.y, br.z, u1, t1, c.r, c.g, c.b, c.a};
    const Vertex d{tr.x, tr.y, tr.z, u1, t0, c.r, c.g, c.b, c.a};
    const Vertex e{tl.x, tl.y, tl.z, u0, t0, c.r, c.g, c.b, c.a};
    // With no index buffer, the diagonal corners a and d are stored twice, making six vertices a
    // quad.
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // New storage on each flush lets the driver keep the old data for draws still in progress
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace engine
