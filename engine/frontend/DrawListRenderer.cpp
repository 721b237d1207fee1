#include "engine/frontend/DrawListRenderer.h"

#include <vector>

#include <algorithm>
#include <cmath>

#include "engine/frontend/GpuMesh.h"
#include "engine/frontend/QuadBatch.h"
#include "engine/frontend/ShaderProgram.h"
#include "engine/frontend/TextLayout.h"
#include "engine/frontend/TextureCache.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

const char* const meshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform vec4 uTilingOffset;
out vec3 vNormal;
out vec2 vUv;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTilingOffset.xy + uTilingOffset.zw;
}
)";

const char* const meshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform float uAmbient;
out vec4 fragColor;
void main() {
    // Pictures are stored top row first; mesh uvs start at the bottom.
    vec4 c = uColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    if (uLit == 1) {
        float d = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        c.rgb *= uAmbient + (1.0 - uAmbient) * d;
    }
    fragColor = c;
}
)";

const char* const quadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* const quadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
    if (fragColor.a < 0.002) discard;
}
)";

// Rendering size of glyphs for texts in the world; they are scaled to their font size.
constexpr int worldTextPixels = 64;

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
            const float dx = (x + 0.5f) / 16.f - 1, dy = (y + 0.5f) / 16.f - 1;
            const float a = mathf::clamp01(1 - std::sqrt(dx * dx + dy * dy));
            dot->set(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * a * 255)});
        }
    return dot;
}

// Upper 3 × 3 of the inverse transpose, column-major, for transforming normals.
std::array<float, 9> normalMatrix(const Mat4& world) {
    const Mat4 inv = world.inverse();
    std::array<float, 9> n{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) n[c * 3 + r] = inv.m[r][c];
    return n;
}

float viewDepth(const Mat4& view, Vec3 p) { return view.transformPoint(p).z; }

// Additive things brighten what is behind them; the others mix by their alpha.
void useBlend(BlendMode mode) {
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Vec3 origin(const Mat4& m) { return {m.m[3][0], m.m[3][1], m.m[3][2]}; }

}  // namespace

DrawListRenderer::DrawListRenderer(std::shared_ptr<const FontLibrary> fonts)
    : fonts_(fonts ? std::move(fonts) : std::make_shared<const FontLibrary>()),
      meshProgram_(std::make_unique<ShaderProgram>(meshVertex, meshFragment)),
      quadProgram_(std::make_unique<ShaderProgram>(quadVertex, quadFragment)),
      quads_(std::make_unique<QuadBatch>()),
      textures_(std::make_unique<TextureCache>()),
      particleDot_(makeSoftDot()) {
    for (int s = 0; s < static_cast<int>(meshes_.size()); ++s)
        meshes_[static_cast<std::size_t>(s)] =
            std::make_unique<GpuMesh>(PrimitiveMesh::build(static_cast<PrimitiveShape>(s)));
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadAtlasRows(0, atlas_.size(), true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#ifndef __EMSCRIPTEN__
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};  // white ink, coverage as alpha
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
    atlas_.markClean();

    glGenSamplers(1, &repeatSampler_);
    glGenSamplers(1, &clampSampler_);
    for (const GLuint s : {repeatSampler_, clampSampler_}) {
        const GLint wrap = s == repeatSampler_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    }
}

DrawListRenderer::~DrawListRenderer() {
    glBindSampler(0, 0);
    glDeleteSamplers(1, &clampSampler_);
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteTextures(1, &atlasTexture_);
}

void DrawListRenderer::render(const DrawList& list, int framebufferWidth, int framebufferHeight, int x, int y) {
    glViewport(x, y, framebufferWidth, framebufferHeight);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);

    glDisable(GL_DEPTH_TEST);
    if (list.background) drawBackground(list);

    if (list.camera) {
        const DrawCamera& cam = *list.camera;
        const Mat4 viewProjection = cam.projection * cam.view;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);

        // See-through things are sorted together by sorting order, then far to near.
        enum class Kind { Mesh, Sprite, Particles, Text };
        struct Layered {
            int order;
            float depth;
            Kind kind;
            std::size_t index;
        };
        std::vector<Layered> layered;
        for (std::size_t i = 0; i < list.meshes.size(); ++i) {
            const MeshDraw& m = list.meshes[i];
            if (m.material.color.a < 1 || m.material.blend == BlendMode::Additive)
                layered.push_back({0, viewDepth(cam.view, origin(m.world)), Kind::Mesh, i});
            else
                drawMesh(m, list, viewProjection);
        }
        for (std::size_t i = 0; i < list.sprites.size(); ++i)
            layered.push_back({list.sprites[i].sortingOrder, viewDepth(cam.view, origin(list.sprites[i].world)),
                               Kind::Sprite, i});
        for (std::size_t i = 0; i < list.particles.size(); ++i) {
            const ParticleBatch& b = list.particles[i];
            float depth = 0;
            for (const Particle& p : b.particles) depth = std::max(depth, viewDepth(cam.view, p.position));
            layered.push_back({b.sortingOrder, depth, Kind::Particles, i});
        }
        for (std::size_t i = 0; i < list.texts.size(); ++i)
            layered.push_back({0, viewDepth(cam.view, origin(list.texts[i].world)), Kind::Text, i});
        std::stable_sort(layered.begin(), layered.end(), [](const Layered& a, const Layered& b) {
            return a.order != b.order ? a.order < b.order : a.depth > b.depth;
        });

        glDepthMask(GL_FALSE);
        for (const Layered& l : layered) {
            switch (l.kind) {
                case Kind::Mesh: drawMesh(list.meshes[l.index], list, viewProjection); break;
                case Kind::Sprite:
                    useQuadProgram(viewProjection);
                    drawSprite(list.sprites[l.index]);
                    break;
                case Kind::Particles:
                    useQuadProgram(viewProjection);
                    drawParticles(list.particles[l.index], cam);
                    break;
                case Kind::Text: {
                    const Text3DDraw& t = list.texts[l.index];
                    const Mat4 placement =
                        viewProjection * t.world * Mat4::translation({-t.boxSize.x / 2, -t.boxSize.y / 2, 0});
                    drawText(t.text, t.style, t.boxSize.x, t.boxSize.y, worldTextPixels, placement);
                    break;
                }
            }
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    }

    const float pixelScale = list.height > 0 ? static_cast<float>(framebufferHeight) / list.height : 1.f;
    drawUi(list, pixelScale);
    textures_->prune();
}

void DrawListRenderer::useQuadProgram(const Mat4& mvp) {
    quadProgram_->use();
    glBindSampler(0, clampSampler_);
    quadMvp_ = mvp;
    glUniformMatrix4fv(quadProgram_->uniform("uMvp"), 1, GL_FALSE, mvp.data());
    glUniform1i(quadProgram_->uniform("uTexture"), 0);
}

void DrawListRenderer::drawBackground(const DrawList& list) {
    const PixelImage& img = *list.background;
    if (img.empty() || list.width <= 0 || list.height <= 0) return;
    // Fill the screen, keeping the picture's shape: crop what sticks out.
    const float imageAspect = static_cast<float>(img.width) / img.height;
    const float screenAspect = static_cast<float>(list.width) / list.height;
    float u0 = 0, u1 = 1, t0 = 0, t1 = 1;
    if (imageAspect > screenAspect) {
        const float keep = screenAspect / imageAspect;
        u0 = (1 - keep) / 2, u1 = 1 - u0;
    } else {
        const float keep = imageAspect / screenAspect;
        t0 = (1 - keep) / 2, t1 = 1 - t0;
    }
    const auto w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    useQuadProgram(screenProjection(w, h));
    glBindTexture(GL_TEXTURE_2D, textures_->get(list.background));
    quads_->add({0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}, u0, t0, u1, t1, Color::white());
    quads_->flush();
}

void DrawListRenderer::drawMesh(const MeshDraw& mesh, const DrawList& list, const Mat4& viewProjection) {
    meshProgram_->use();
    glBindSampler(0, repeatSampler_);
    const Mat4 mvp = viewProjection * mesh.world;
    const auto normals = normalMatrix(mesh.world);
    const Vec3 light = list.lightDirection.normalized();
    const DrawMaterial& mat = mesh.material;
    glUniformMatrix4fv(meshProgram_->uniform("uMvp"), 1, GL_FALSE, mvp.data());
    glUniformMatrix3fv(meshProgram_->uniform("uNormalMatrix"), 1, GL_FALSE, normals.data());
    glUniform4f(meshProgram_->uniform("uTilingOffset"), mat.tiling.x, mat.tiling.y, mat.offset.x, mat.offset.y);
    glUniform4f(meshProgram_->uniform("uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform1i(meshProgram_->uniform("uLit"), mat.lit ? 1 : 0);
    glUniform3f(meshProgram_->uniform("uLightDirection"), light.x, light.y, light.z);
    glUniform1f(meshProgram_->uniform("uAmbient"), list.ambient);
    glUniform1i(meshProgram_->uniform("uTexture"), 0);
    glBindTexture(GL_TEXTURE_2D, textures_->get(mat.texture));
    useBlend(mat.blend);
    meshes_[static_cast<std::size_t>(mesh.shape)]->draw(mesh.submesh);
    useBlend(BlendMode::Alpha);
}

void DrawListRenderer::drawSprite(const SpriteDraw& s) {
    const float x0 = -s.pivot.x * s.size.x, x1 = x0 + s.size.x;
    const float y0 = -s.pivot.y * s.size.y, y1 = y0 + s.size.y;
    const Mat4& w = s.world;
    // Pictures are stored top row first: t runs down from the top.
    float u0 = s.uv.u0, u1 = s.uv.u1, t0 = 1 - s.uv.v1, t1 = 1 - s.uv.v0;
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(t0, t1);
    glBindTexture(GL_TEXTURE_2D, textures_->get(s.texture));
    quads_->add(w.transformPoint({x0, y0, 0}), w.transformPoint({x1, y0, 0}), w.transformPoint({x1, y1, 0}),
                w.transformPoint({x0, y1, 0}), u0, t0, u1, t1, s.color);
    quads_->flush();
}

void DrawListRenderer::drawParticles(const ParticleBatch& batch, const DrawCamera& camera) {
    // Billboards span the camera's right and up axes (the view matrix's first two rows); flat
    // ones the world's x and z, the page's own axes.
    const Vec3 right = batch.horizontal ? Vec3{1, 0, 0} : Vec3{camera.view.m[0][0], camera.view.m[1][0], camera.view.m[2][0]};
    const Vec3 up = batch.horizontal ? Vec3{0, 0, 1} : Vec3{camera.view.m[0][1], camera.view.m[1][1], camera.view.m[2][1]};
    glBindTexture(GL_TEXTURE_2D, textures_->get(batch.texture ? batch.texture : particleDot_));
    useBlend(batch.blend);
    for (const Particle& p : batch.particles) {
        const float a = p.rotationDegrees * mathf::deg2Rad, h = p.size / 2;
        const Vec3 r = (right * std::cos(a) + up * std::sin(a)) * (h * batch.scale.x);
        const Vec3 u = (up * std::cos(a) - right * std::sin(a)) * (h * batch.scale.y);
        quads_->add(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, 0, 0, 1, 1,
                    p.color);
    }
    quads_->flush();
    useBlend(BlendMode::Alpha);
}

void DrawListRenderer::bindAtlas() {
    glBindSampler(0, 0);  // the atlas's own settings: no mipmaps, clamped
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    if (atlas_.dirty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        uploadAtlasRows(atlas_.dirtyTop(), atlas_.dirtyBottom() - atlas_.dirtyTop(), false);
        atlas_.markClean();
    }
}

void DrawListRenderer::uploadAtlasRows(int top, int rows, bool allocate) {
    const int size = atlas_.size();
    const unsigned char* coverage = atlas_.pixels().data() + static_cast<std::ptrdiff_t>(top) * size;
#ifdef __EMSCRIPTEN__
    // WebGL 2 has no texture swizzle: the glyphs go up as white ink with their coverage as alpha.
    std::vector<unsigned char> ink(static_cast<std::size_t>(size) * rows * 4, 255);
    for (std::size_t i = 0, n = static_cast<std::size_t>(size) * rows; i < n; ++i) ink[i * 4 + 3] = coverage[i];
    if (allocate)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, ink.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size, rows, GL_RGBA, GL_UNSIGNED_BYTE, ink.data());
#else
    if (allocate)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size, rows, GL_RED, GL_UNSIGNED_BYTE, coverage);
#endif
}

void DrawListRenderer::drawText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                        int rasterPixels, const Mat4& placement) {
    if (text.empty() || style.fontSize <= 0) return;
    const TextBlock block = TextLayout::layout(text, style, boxWidth, boxHeight, rasterPixels, *fonts_, atlas_);
    if (block.quads.empty()) return;
    useQuadProgram(placement);
    bindAtlas();
    for (const GlyphQuad& q : block.quads)
        quads_->add({q.x0, q.y0, 0}, {q.x1, q.y0, 0}, {q.x1, q.y1, 0}, {q.x0, q.y1, 0}, q.u0, q.t0, q.u1, q.t1,
                    style.color);
    quads_->flush();
}

void DrawListRenderer::drawUi(const DrawList& list, float pixelScale) {
    if (list.ui.empty() || list.width <= 0 || list.height <= 0) return;
    const Mat4 projection = screenProjection(static_cast<float>(list.width), static_cast<float>(list.height));
    for (const UiDraw& item : list.ui) {
        if (const auto* image = std::get_if<UiImageDraw>(&item)) {
            const ScreenRect& r = image->rect;
            useQuadProgram(projection);
            glBindTexture(GL_TEXTURE_2D, textures_->get(image->texture));
            const UvRect& uv = image->uv;
            quads_->add({r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0},
                        {r.x, r.y + r.height, 0}, uv.u0, 1 - uv.v1, uv.u1, 1 - uv.v0, image->color);
            quads_->flush();
        } else if (const auto* label = std::get_if<UiLabelDraw>(&item)) {
            const ScreenRect& r = label->rect;
            const int raster = static_cast<int>(std::lround(label->style.fontSize * pixelScale));
            drawText(label->text, label->style, r.width, r.height, raster,
                     projection * Mat4::translation({r.x, r.y, 0}));
        }
    }
}

}  // namespace engine
