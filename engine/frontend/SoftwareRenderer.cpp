/*
 * Draws a list on the CPU by letting the plan walk it and call back into drawMesh() and
 * drawQuads(). Each callback moves its corners into clip space, packs what its shading needs into
 * varyings, and hands the triangles to a TriangleRasterizer together with a shade function that is
 * run for the fragments. The callbacks share target_, which render() must clear to the list's size
 * before the walk, and textures_, which is pruned after it.
 */
#include "engine/frontend/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/frontend/TriangleRasterizer.h"

namespace engine {
namespace {

struct Point {
    double x, y, z, w;
};

Point transform(const Mat4& matrix, const Point& p) {
    // The matrix is indexed column first, so row r takes element r of each column.
    const auto row = [&](int r) {
        const auto& m = matrix.m;
        return m[0][r] * p.x + m[1][r] * p.y + m[2][r] * p.z + m[3][r] * p.w;
    };
    return {row(0), row(1), row(2), row(3)};
}

RasterVertex clipVertex(const Point& clip) {
    RasterVertex v;
    v.x = clip.x, v.y = clip.y, v.z = clip.z, v.w = clip.w;
    return v;
}

// The glyph atlas's coverage at (s, t), bilinear and clamped at its edges, as the GPU samples it.
float coverage(const GlyphAtlas& atlas, float s, float t) {
    const int n = atlas.size();
    // Texel centres sit at half positions, hence the -0.5: with n = 4, s = 0.5 gives x = 1.5, an
    // equal blend of texels 1 and 2.
    const float x = std::clamp(s, 0.f, 1.f) * n - 0.5f, y = std::clamp(t, 0.f, 1.f) * n - 0.5f;
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const float fx = x - fx0, fy = y - fy0;
    // Both neighbours are clamped after the fraction is taken: at s = 0, x is -0.5 and both
    // indices become 0, so the edge texel is used alone.
    const int x0 = std::clamp(static_cast<int>(fx0), 0, n - 1), x1 = std::clamp(static_cast<int>(fx0) + 1, 0, n - 1);
    const int y0 = std::clamp(static_cast<int>(fy0), 0, n - 1), y1 = std::clamp(static_cast<int>(fy0) + 1, 0, n - 1);
    const std::uint8_t* p = atlas.pixels().data();
    const auto at = [&](int cx, int cy) { return static_cast<float>(p[static_cast<std::size_t>(cy) * n + cx]); };
    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
    return (top + (bottom - top) * fy) / 255.f;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(std::shared_ptr<const FontLibrary> fonts) : plan_(std::move(fonts)) {
    // The slot index is the shape's enum value, which is how drawMesh() finds its mesh again.
    for (std::size_t s = 0; s < meshes_.size(); ++s) meshes_[s] = PrimitiveMesh::build(static_cast<PrimitiveShape>(s));
}

PixelImage SoftwareRenderer::render(const DrawList& list) {
    target_.clear(std::max(0, list.width), std::max(0, list.height), list.clearColor);
    if (!target_.colour.empty()) plan_.walk(list, 1, *this);
    textures_.prune();
    // Moving the pixels out avoids a copy; target_ is left with an empty picture, and the next
    // render() sizes it anew.
    PixelImage picture = std::move(target_.colour);
    target_.colour = {};
    return picture;
}

void SoftwareRenderer::drawMesh(const MeshStep& step) {
    const PrimitiveMesh& mesh = meshes_[static_cast<std::size_t>(step.shape)];
    const auto all = static_cast<std::uint32_t>(mesh.indices.size());
    const PrimitiveMesh::Part part = mesh.indicesOf(step.submesh);
    const DrawMaterial& material = *step.material;
    const MipChain* texture = textures_.get(material.texture);
    const std::array<float, 9>& n = step.normalMatrix;
    const auto vertex = [&](std::uint32_t index) {
        const MeshVertex& mv = mesh.vertices[index];
        // Through the world in double: surfaces that meet in one plane (water standing on a table)
        // get one depth there, whichever object they belong to.
        RasterVertex v = clipVertex(transform(step.viewProjection, transform(step.world, {mv.px, mv.py, mv.pz, 1})));
        // Slots 0 and 1 hold the tiled uv, slots 2 to 4 the normal times the column-major 3 × 3
        // matrix. The shade function below reads them by these positions, so both must change
        // together.
        v.varyings = {mv.u * material.tiling.x + material.offset.x, mv.v * material.tiling.y + material.offset.y,
                      n[0] * mv.nx + n[3] * mv.ny + n[6] * mv.nz, n[1] * mv.nx + n[4] * mv.ny + n[7] * mv.nz,
                      n[2] * mv.nx + n[5] * mv.ny + n[8] * mv.nz};
        return v;
    };
    const Color tint = material.color;
    const Vec3 towardsLight = step.lightDirection * -1.f;
    // Flipping t with 1 - t also reverses how it changes across the screen, which is why both t
    // derivatives are negated.
    const auto shade = [&](const RasterFragment& f, Color& out) {
        // Pictures are stored top row first; mesh uvs start at the bottom.
        Color c = texture ? texture->sample(f.varyings[0], 1 - f.varyings[1], f.dsdx, -f.dtdx, f.dsdy, -f.dtdy,
                                             MipChain::Wrap::Repeat)
                           : Color{};
        c = c * tint;
        if (material.lit) {
            // Blending between corners shortens normals, so the length is restored for each
            // fragment.
            const Vec3 normal = Vec3{f.varyings[2], f.varyings[3], f.varyings[4]}.normalized();
            const float d = std::max(Vec3::dot(normal, towardsLight), 0.f);
            // Ambient is the floor and direct light fills the rest: ambient 0.4 with d = 0.5 gives
            // 0.4 + 0.6 * 0.5 = 0.7. Alpha is not touched.
            const float light = step.ambient + (1 - step.ambient) * d;
            c.r *= light, c.g *= light, c.b *= light;
        }
        out = c;
        return true;
    };
    TriangleRasterizer rasterizer(target_);
    // Stops at the end of the part or of the index buffer, whichever comes first, and leaves out
    // an incomplete last triangle.
    for (std::uint32_t i = part.firstIndex; i + 3 <= std::min(part.firstIndex + part.indexCount, all); i += 3)
        rasterizer.draw(vertex(mesh.indices[i]), vertex(mesh.indices[i + 1]), vertex(mesh.indices[i + 2]), step.depth,
                        material.blend, RasterVertex::varyingCount, shade);
}

void SoftwareRenderer::drawQuads(const QuadStep& step) {
    const MipChain* texture = step.glyphs ? nullptr : textures_.get(step.texture);
    const GlyphAtlas& atlas = plan_.atlas();
    TriangleRasterizer rasterizer(target_);
    for (const StepQuad& q : step.quads) {
        const auto corner = [&](Vec3 p, float u, float t) {
            RasterVertex v = clipVertex(transform(step.mvp, {p.x, p.y, p.z, 1}));
            v.varyings[0] = u;
            v.varyings[1] = t;
            return v;
        };
        // The bottom corners take t1 and the top ones t0, because quad pictures are addressed from
        // their top row; no flip is needed when sampling, unlike in drawMesh().
        const RasterVertex a = corner(q.bottomLeft, q.u0, q.t1), b = corner(q.bottomRight, q.u1, q.t1);
        const RasterVertex c = corner(q.topRight, q.u1, q.t0), d = corner(q.topLeft, q.u0, q.t0);
        const Color tint = q.color;
        const auto shade = [&](const RasterFragment& f, Color& out) {
            Color s{};
            if (step.glyphs)
                s.a = coverage(atlas, f.varyings[0], f.varyings[1]);
            else if (texture)
                s = texture->sample(f.varyings[0], f.varyings[1], f.dsdx, f.dtdx, f.dsdy, f.dtdy, MipChain::Wrap::Clamp);
            out = s * tint;
            return out.a >= 0.002f;  // nearly clear: left out
        };
        // The two triangles share the diagonal from a to c. Only the first two varyings are
        // filled, hence the count of 2.
        rasterizer.draw(a, b, c, step.depth, step.blend, 2, shade);
        rasterizer.draw(a, c, d, step.depth, step.blend, 2, shade);
    }
}

}  // namespace engine
