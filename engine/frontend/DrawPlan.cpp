/*
 * Turns a draw list into mesh and quad steps and hands each to the sink as soon as it is built.
 * walk() goes from the background through the camera's world to the overlay, and that order
 * decides what covers what. Background, sprites, particles and texts all fill one shared quad step
 * through quadStep(), so a sink must be done with a step when its call returns. Mesh steps are
 * built afresh but point to materials inside the list, which must outlive the walk.
 */
#include "engine/frontend/DrawPlan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/frontend/TextLayout.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Rendering size of glyphs for texts in the world; they are scaled to their font size.
constexpr int worldTextPixels = 64;

// Maps list pixels, with the origin at the bottom left and y up, to clip space. At width 800, x =
// 0 gives -1, 400 gives 0 and 800 gives 1. The divisions need sizes above zero, which the callers
// check first.
Mat4 screenProjection(float width, float height) {
    Mat4 m;
    m.m[0][0] = 2.f / width;
    m.m[1][1] = 2.f / height;
    m.m[3][0] = -1;
    m.m[3][1] = -1;
    return m;
}

std::shared_ptr<const PixelImage> makeSoftDot() {
    auto dot = std::make_shared<PixelImage>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Distances are taken from texel centres, in units of the dot's radius. Squaring the
            // falloff softens the rim: halfway out, a is 0.5 and the alpha 63; the corners lie
            // past the radius and clamp to 0.
            const float dx = (x + 0.5f) / 16.f - 1, dy = (y + 0.5f) / 16.f - 1;
            const float a = mathf::clamp01(1 - std::sqrt(dx * dx + dy * dy));
            dot->set(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * a * 255)});
        }
    return dot;
}

// Upper 3 × 3 of the inverse transpose, column-major, for transforming normals.
std::array<float, 9> normalMatrix(const Mat4& world) {
    // Under uneven scale the world matrix itself would tilt normals off their surface. A scale of
    // 2 along x multiplies a normal's x by 0.5 here, which keeps it perpendicular but not of unit
    // length.
    const Mat4 inv = world.inverse();
    std::array<float, 9> n{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) n[c * 3 + r] = inv.m[r][c];
    return n;
}

// Larger means farther: the sort in walkWorld() relies on view space looking along +z.
float viewDepth(const Mat4& view, Vec3 p) { return view.transformPoint(p).z; }

Vec3 origin(const Mat4& m) { return {m.m[3][0], m.m[3][1], m.m[3][2]}; }

}  // namespace

// fonts_ is never null after this, so fonts() and text() can dereference it without a check.
DrawPlan::DrawPlan(std::shared_ptr<const FontLibrary> fonts)
    : fonts_(fonts ? std::move(fonts) : std::make_shared<const FontLibrary>()), particleDot_(makeSoftDot()) {}

void DrawPlan::walk(const DrawList& list, float pixelScale, DrawStepSink& sink) {
    if (list.background) walkBackground(list, sink);
    if (list.camera) walkWorld(list, sink);
    walkOverlay(list, pixelScale, sink);
    quads_.texture = nullptr;  // the list's pictures are not held on to after it
}

// Sets every field again, so that the glyph flag or blend mode of the step before cannot leak into
// this one. Callers change those two only after this call. Clearing the quads keeps their storage
// for reuse, and the next call overwrites what the returned reference shows.
QuadStep& DrawPlan::quadStep(const Mat4& mvp, TextureHandle texture, DepthUse depth) {
    quads_.mvp = mvp;
    quads_.texture = std::move(texture);
    quads_.glyphs = false;
    quads_.blend = BlendMode::Alpha;
    quads_.depth = depth;
    quads_.quads.clear();
    return quads_;
}

void DrawPlan::walkBackground(const DrawList& list, DrawStepSink& sink) {
    const PixelImage& img = *list.background;
    // Also keeps zero heights out of the two aspect divisions below.
    if (img.empty() || list.width <= 0 || list.height <= 0) return;
    // Fill the screen, keeping the picture's shape: crop what sticks out.
    const float imageAspect = static_cast<float>(img.width) / img.height;
    const float screenAspect = static_cast<float>(list.width) / list.height;
    float u0 = 0, u1 = 1, t0 = 0, t1 = 1;
    if (imageAspect > screenAspect) {
        // The share of the picture's width that fits. A 2:1 picture on a square screen keeps 0.5,
        // so u runs from 0.25 to 0.75 and a quarter is cropped at each side.
        const float keep = screenAspect / imageAspect;
        u0 = (1 - keep) / 2, u1 = 1 - u0;
    } else {
        const float keep = imageAspect / screenAspect;
        t0 = (1 - keep) / 2, t1 = 1 - t0;
    }
    const auto w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    QuadStep& step = quadStep(screenProjection(w, h), list.background, DepthUse::None);
    step.quads.push_back({{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}, u0, t0, u1, t1, Color::white()});
    sink.drawQuads(step);
}

MeshStep DrawPlan::meshStep(const MeshDraw& mesh, const DrawList& list, const Mat4& viewProjection,
                            DepthUse depth) const {
    MeshStep step;
    step.shape = mesh.shape;
    step.submesh = mesh.submesh;
    step.world = mesh.world;
    step.viewProjection = viewProjection;
    step.normalMatrix = normalMatrix(mesh.world);
    // A pointer into the list, not a copy: the step is valid only while the list's mesh draw is.
    step.material = &mesh.material;
    step.lightDirection = list.lightDirection.normalized();
    step.ambient = list.ambient;
    step.depth = depth;
    return step;
}

void DrawPlan::walkWorld(const DrawList& list, DrawStepSink& sink) {
    const DrawCamera& cam = *list.camera;
    const Mat4 viewProjection = cam.projection * cam.view;

    // See-through things are sorted together by sorting order, then far to near.
    enum class Kind { Mesh, Sprite, Particles, Text };
    // One entry per see-through thing; index points into the list's vector for its kind, so
    // sorting moves small records instead of draws.
    struct Layered {
        int order;
        float depth;
        Kind kind;
        std::size_t index;
    };
    std::vector<Layered> layered;
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const MeshDraw& m = list.meshes[i];
        // Opaque meshes go out at once, in list order, so their depths are all written before
        // anything see-through is tested against them.
        if (m.material.color.a < 1 || m.material.blend == BlendMode::Additive)
            layered.push_back({0, viewDepth(cam.view, origin(m.world)), Kind::Mesh, i});
        else
            sink.drawMesh(meshStep(m, list, viewProjection, DepthUse::TestAndWrite));
    }
    for (std::size_t i = 0; i < list.sprites.size(); ++i)
        layered.push_back({list.sprites[i].sortingOrder, viewDepth(cam.view, origin(list.sprites[i].world)),
                           Kind::Sprite, i});
    for (std::size_t i = 0; i < list.particles.size(); ++i) {
        const ParticleBatch& b = list.particles[i];
        // A batch is sorted as a whole by its farthest particle: depths 3, 7 and 5 give 7. An
        // empty batch, or one wholly behind the camera, counts as depth 0.
        float depth = 0;
        for (const Particle& p : b.particles) depth = std::max(depth, viewDepth(cam.view, p.position));
        layered.push_back({b.sortingOrder, depth, Kind::Particles, i});
    }
    for (std::size_t i = 0; i < list.texts.size(); ++i)
        layered.push_back({0, viewDepth(cam.view, origin(list.texts[i].world)), Kind::Text, i});
    // The sorting order outranks distance: order 0 at depths 9 and 5 comes before order 1 at depth
    // 20. Stable, so full ties keep the order of insertion: meshes, sprites, particles, texts,
    // each in list order.
    std::stable_sort(layered.begin(), layered.end(), [](const Layered& a, const Layered& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });

    for (const Layered& l : layered) {
        switch (l.kind) {
            case Kind::Mesh:
                sink.drawMesh(meshStep(list.meshes[l.index], list, viewProjection, DepthUse::Test));
                break;
            case Kind::Sprite: sprite(list.sprites[l.index], viewProjection, sink); break;
            case Kind::Particles: particles(list.particles[l.index], cam, viewProjection, sink); break;
            case Kind::Text: {
                const Text3DDraw& t = list.texts[l.index];
                // Text is laid out in a box that starts at (0, 0); the innermost translation
                // centres that box on the object's origin. A 4 by 2 box moves by (-2, -1) before
                // the world matrix applies.
                const Mat4 placement =
                    viewProjection * t.world * Mat4::translation({-t.boxSize.x / 2, -t.boxSize.y / 2, 0});
                text(t.text, t.style, t.boxSize.x, t.boxSize.y, worldTextPixels, placement, DepthUse::Test, sink);
                break;
            }
        }
    }
}

void DrawPlan::sprite(const SpriteDraw& s, const Mat4& viewProjection, DrawStepSink& sink) {
    // The pivot is a fraction of the size, measured from the bottom left, and lands on the
    // object's origin. Size 2 with pivot 0.5 spans -1 to 1.
    const float x0 = -s.pivot.x * s.size.x, x1 = x0 + s.size.x;
    const float y0 = -s.pivot.y * s.size.y, y1 = y0 + s.size.y;
    const Mat4& w = s.world;
    // Pictures are stored top row first: t runs down from the top.
    float u0 = s.uv.u0, u1 = s.uv.u1, t0 = 1 - s.uv.v1, t1 = 1 - s.uv.v0;
    // Flipping swaps texture coordinates rather than corners, so the quad stays in place around
    // its pivot and keeps its winding.
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(t0, t1);
    QuadStep& step = quadStep(viewProjection, s.texture, DepthUse::Test);
    // Corners are taken to world space here, which is why the step's matrix is only the
    // view-projection.
    step.quads.push_back({w.transformPoint({x0, y0, 0}), w.transformPoint({x1, y0, 0}),
                          w.transformPoint({x1, y1, 0}), w.transformPoint({x0, y1, 0}), u0, t0, u1, t1, s.color});
    sink.drawQuads(step);
}

void DrawPlan::particles(const ParticleBatch& batch, const DrawCamera& camera, const Mat4& viewProjection,
                         DrawStepSink& sink) {
    // Billboards span the camera's right and up axes (the view matrix's first two rows); flat
    // ones the world's x and z, the page's own axes.
    const Vec3 right = batch.horizontal ? Vec3{1, 0, 0} : Vec3{camera.view.m[0][0], camera.view.m[1][0], camera.view.m[2][0]};
    const Vec3 up = batch.horizontal ? Vec3{0, 0, 1} : Vec3{camera.view.m[0][1], camera.view.m[1][1], camera.view.m[2][1]};
    // A batch without a texture gets the soft dot, since a quad step with none would draw flat
    // squares.
    QuadStep& step = quadStep(viewProjection, batch.texture ? batch.texture : particleDot_, DepthUse::Test);
    step.blend = batch.blend;
    for (const Particle& p : batch.particles) {
        const float a = p.rotationDegrees * mathf::deg2Rad, h = p.size / 2;
        // The two half-axes turn together from right towards up: at 90 degrees r points along up
        // and u along minus right. The batch's scale stretches along these turned axes, so it
        // rotates with the particle.
        const Vec3 r = (right * std::cos(a) + up * std::sin(a)) * (h * batch.scale.x);
        const Vec3 u = (up * std::cos(a) - right * std::sin(a)) * (h * batch.scale.y);
        step.quads.push_back({p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, 0, 0,
                              1, 1, p.color});
    }
    sink.drawQuads(step);
}

void DrawPlan::text(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                    int rasterPixels, const Mat4& placement, DepthUse depth, DrawStepSink& sink) {
    if (text.empty() || style.fontSize <= 0) return;
    // Must come before the step goes out: layout puts the glyphs into the atlas that the sink
    // reads while drawing it. The quads come back in box units, which `placement` takes to clip
    // space.
    const TextBlock block = TextLayout::layout(text, style, boxWidth, boxHeight, rasterPixels, *fonts_, atlas_);
    if (block.quads.empty()) return;
    QuadStep& step = quadStep(placement, nullptr, depth);
    // Set after quadStep(), which clears it; with the null texture alone the quads would be flat
    // colour.
    step.glyphs = true;
    for (const GlyphQuad& q : block.quads)
        step.quads.push_back({{q.x0, q.y0, 0}, {q.x1, q.y0, 0}, {q.x1, q.y1, 0}, {q.x0, q.y1, 0}, q.u0, q.t0, q.u1,
                              q.t1, style.color});
    sink.drawQuads(step);
}

void DrawPlan::walkOverlay(const DrawList& list, float pixelScale, DrawStepSink& sink) {
    if (list.ui.empty() || list.width <= 0 || list.height <= 0) return;
    // Maps list pixels, not drawable pixels; pixelScale affects only how finely the glyphs are
    // rendered.
    const Mat4 projection = screenProjection(static_cast<float>(list.width), static_cast<float>(list.height));
    for (const UiDraw& item : list.ui) {
        if (const auto* image = std::get_if<UiImageDraw>(&item)) {
            const ScreenRect& r = image->rect;
            const UvRect& uv = image->uv;
            QuadStep& step = quadStep(projection, image->texture, DepthUse::None);
            // Rectangles have y going up while t runs down, so v is turned over: v from 0.5 to 1,
            // the upper half, becomes t from 0 to 0.5.
            step.quads.push_back({{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0},
                                  {r.x, r.y + r.height, 0}, uv.u0, 1 - uv.v1, uv.u1, 1 - uv.v0, image->color});
            sink.drawQuads(step);
        } else if (const auto* label = std::get_if<UiLabelDraw>(&item)) {
            const ScreenRect& r = label->rect;
            // Font size 20 at a pixelScale of 1.5 is rendered at 30 pixels, yet still laid out as
            // 20 in the label's box.
            const int raster = static_cast<int>(std::lround(label->style.fontSize * pixelScale));
            text(label->text, label->style, r.width, r.height, raster, projection * Mat4::translation({r.x, r.y, 0}),
                 DepthUse::None, sink);
        }
    }
}

}  // namespace engine
