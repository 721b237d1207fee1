#pragma once

#include <array>
#include <memory>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/FontLibrary.h"
#include "engine/frontend/GlApi.h"
#include "engine/frontend/GlyphAtlas.h"

namespace engine {

class GpuMesh;
class QuadBatch;
class ShaderProgram;
class TextureCache;

// Draws a DrawList with OpenGL 3.3 core into the framebuffer that is bound. Needs a current
// context for its whole life (an OffscreenContext or a WindowContext).
//
// Order: the background picture, opaque meshes, then sprites, particles, see-through and
// additive meshes and 3D texts by sorting order and from far to near, then the screen overlay
// in list order. Each mesh draw covers its part of the mesh with its own material.
class DrawListRenderer {
public:
    explicit DrawListRenderer(std::shared_ptr<const FontLibrary> fonts = nullptr);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // `framebufferWidth/Height` are the drawable's pixels; the overlay is laid out in the list's
    // width × height, so a high-density window draws the same layout with finer pixels.
    // Draws into the framebuffer's rectangle from (x, y), its lower left corner, of the given size.
    void render(const DrawList& list, int framebufferWidth, int framebufferHeight, int x = 0, int y = 0);
    void render(const DrawList& list) { render(list, list.width, list.height); }

    const FontLibrary& fonts() const { return *fonts_; }

private:
    // The glyph atlas's rows [top, top + rows) to its texture (all of it, made anew, with allocate).
    void uploadAtlasRows(int top, int rows, bool allocate);
    void drawBackground(const DrawList& list);
    void drawMesh(const MeshDraw& mesh, const DrawList& list, const Mat4& viewProjection);
    void drawSprite(const SpriteDraw& sprite);
    void drawParticles(const ParticleBatch& batch, const DrawCamera& camera);
    void drawText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                  int rasterPixels, const Mat4& placement);
    void drawUi(const DrawList& list, float pixelScale);
    void useQuadProgram(const Mat4& mvp);
    void bindAtlas();

    std::shared_ptr<const FontLibrary> fonts_;
    GlyphAtlas atlas_;
    std::unique_ptr<ShaderProgram> meshProgram_;
    std::unique_ptr<ShaderProgram> quadProgram_;
    std::array<std::unique_ptr<GpuMesh>, 6> meshes_;
    std::unique_ptr<QuadBatch> quads_;
    std::unique_ptr<TextureCache> textures_;
    std::shared_ptr<const PixelImage> particleDot_;
    GLuint atlasTexture_ = 0;
    GLuint repeatSampler_ = 0;  // meshes: tiling wraps
    GLuint clampSampler_ = 0;   // quads: edges never bleed into the other side
    Mat4 quadMvp_;
};

}  // namespace engine
