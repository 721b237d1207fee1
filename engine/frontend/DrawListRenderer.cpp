/*
 * Draws a DrawList with OpenGL by letting the DrawPlan walk it and call back into drawMesh and
 * drawQuads, one call per step. Each step sets its own depth use, program, sampler, texture and
 * blending on texture unit 0, then puts alpha blending back, so steps don't depend on what ran
 * before them. Glyph quads read from one atlas texture, which mirrors the plan's CPU-side atlas
 * and is brought up to date just before it is used. Construction, drawing and destruction all make
 * GL calls and need the context to be current.
 */
#include "engine/frontend/DrawListRenderer.h"

#include <vector>

#include "engine/frontend/GpuMesh.h"
#include "engine/frontend/QuadBatch.h"
#include "engine/frontend/ShaderProgram.h"
#include "engine/frontend/TextureCache.h"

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

// Light scales the colour but leaves alpha alone. With ambient 0.45 and a surface whose d is 0.5,
// the factor is 0.45 + 0.55 * 0.5 = 0.725; faces turned away from the light keep the bare ambient.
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

// The discard matters for steps that write depth: without it, the invisible parts of a quad would
// still fill the depth buffer and hide what is drawn behind them later.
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

// Additive things brighten what is behind them; the others mix by their alpha.
void useBlend(BlendMode mode) {
    // Alpha has its own factors. Additive drawing leaves the framebuffer's alpha as it was, while
    // the other modes accumulate coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

DrawListRenderer::DrawListRenderer(std::shared_ptr<const FontLibrary> fonts)
    : plan_(std::move(fonts)),
      meshProgram_(std::make_unique<ShaderProgram>(meshVertex, meshFragment)),
      quadProgram_(std::make_unique<ShaderProgram>(quadVertex, quadFragment)),
      quads_(std::make_unique<QuadBatch>()),
      textures_(std::make_unique<TextureCache>()) {
    // The array index is the PrimitiveShape value, and drawMesh looks meshes up the same way, so
    // the array's size has to match the number of shapes in the enum.
    for (int s = 0; s < static_cast<int>(meshes_.size()); ++s)
        meshes_[static_cast<std::size_t>(s)] =
            std::make_unique<GpuMesh>(PrimitiveMesh::build(static_cast<PrimitiveShape>(s)));
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Atlas rows are tightly packed single bytes; the default alignment of 4 would misread them at
    // widths that are not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadAtlasRows(0, plan_.atlas().size(), true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#ifndef __EMSCRIPTEN__
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};  // white ink, coverage as alpha
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
    // The whole atlas has just been uploaded, so bindAtlas need only send rows changed from here
    // on.
    plan_.atlas().markClean();

    // A bound sampler object overrides the texture's own filter and wrap settings, so one cached
    // texture can repeat on a mesh and clamp on a quad.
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
    useBlend(BlendMode::Alpha);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
    // glClear obeys the depth mask, so writing must be on here or the old depth values would
    // survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);

    // Framebuffer pixels per list unit, taken from the height: a 960-high list drawn 1920 pixels
    // high gives 2. A list without height falls back to 1 instead of dividing by zero.
    const float pixelScale = list.height > 0 ? static_cast<float>(framebufferHeight) / list.height : 1.f;
    plan_.walk(list, pixelScale, *this);
    useDepth(DepthUse::None);
    glDepthMask(GL_TRUE);
    textures_->prune();
}

void DrawListRenderer::useDepth(DepthUse depth) {
    if (depth == DepthUse::None) {
        glDisable(GL_DEPTH_TEST);
        return;
    }
    // The mask is set only on this path, because with the depth test disabled OpenGL writes no
    // depth either.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(depth == DepthUse::TestAndWrite ? GL_TRUE : GL_FALSE);
}

void DrawListRenderer::drawMesh(const MeshStep& step) {
    useDepth(step.depth);
    meshProgram_->use();
    glBindSampler(0, repeatSampler_);
    const DrawMaterial& mat = *step.material;
    const Vec3 light = step.lightDirection;
    const Mat4 mvp = step.viewProjection * step.world;
    glUniformMatrix4fv(meshProgram_->uniform("uMvp"), 1, GL_FALSE, mvp.data());
    glUniformMatrix3fv(meshProgram_->uniform("uNormalMatrix"), 1, GL_FALSE, step.normalMatrix.data());
    glUniform4f(meshProgram_->uniform("uTilingOffset"), mat.tiling.x, mat.tiling.y, mat.offset.x, mat.offset.y);
    glUniform4f(meshProgram_->uniform("uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform1i(meshProgram_->uniform("uLit"), mat.lit ? 1 : 0);
    glUniform3f(meshProgram_->uniform("uLightDirection"), light.x, light.y, light.z);
    glUniform1f(meshProgram_->uniform("uAmbient"), step.ambient);
    glUniform1i(meshProgram_->uniform("uTexture"), 0);
    glBindTexture(GL_TEXTURE_2D, textures_->get(mat.texture));
    useBlend(mat.blend);
    meshes_[static_cast<std::size_t>(step.shape)]->draw(step.submesh);
    useBlend(BlendMode::Alpha);
}

void DrawListRenderer::drawQuads(const QuadStep& step) {
    useDepth(step.depth);
    quadProgram_->use();
    glUniformMatrix4fv(quadProgram_->uniform("uMvp"), 1, GL_FALSE, step.mvp.data());
    glUniform1i(quadProgram_->uniform("uTexture"), 0);
    if (step.glyphs) {
        bindAtlas();
    } else {
        glBindSampler(0, clampSampler_);
        glBindTexture(GL_TEXTURE_2D, textures_->get(step.texture));
    }
    useBlend(step.blend);
    for (const StepQuad& q : step.quads)
        quads_->add(q.bottomLeft, q.bottomRight, q.topRight, q.topLeft, q.u0, q.t0, q.u1, q.t1, q.color);
    // The flush has to come before the blend mode is reset, so that the collected quads are drawn
    // with this step's blending.
    quads_->flush();
    useBlend(BlendMode::Alpha);
}

void DrawListRenderer::bindAtlas() {
    glBindSampler(0, 0);  // the atlas's own settings: no mipmaps, clamped
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    GlyphAtlas& atlas = plan_.atlas();
    // Only the dirty band is sent, at full width: dirtyTop 64 and dirtyBottom 96 upload 32 rows
    // starting at row 64. The texture must already be bound, since the upload goes to the current
    // binding.
    if (atlas.dirty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        uploadAtlasRows(atlas.dirtyTop(), atlas.dirtyBottom() - atlas.dirtyTop(), false);
        atlas.markClean();
    }
}

void DrawListRenderer::uploadAtlasRows(int top, int rows, bool allocate) {
    const GlyphAtlas& atlas = plan_.atlas();
    const int size = atlas.size();
    // One byte per texel, so row `top` starts top * size bytes in. When allocating, callers pass
    // top 0 and all rows, because glTexImage2D reads the full square.
    const unsigned char* coverage = atlas.pixels().data() + static_cast<std::ptrdiff_t>(top) * size;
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

}  // namespace engine
