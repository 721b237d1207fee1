#pragma once

#include <array>
#include <memory>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/DrawPlan.h"
#include "engine/frontend/DrawStepSink.h"
#include "engine/frontend/FontLibrary.h"
#include "engine/frontend/GlApi.h"

namespace engine {

class GpuMesh;
class QuadBatch;
class ShaderProgram;
class TextureCache;

// Draws a DrawList with OpenGL 3.3 core into the framebuffer that is bound, in the order its
// DrawPlan gives. Needs a current context for its whole life (an OffscreenContext or a
// WindowContext). SoftwareRenderer draws the same steps without a GPU.
class DrawListRenderer : private DrawStepSink {
public:
    explicit DrawListRenderer(std::shared_ptr<const FontLibrary> fonts = nullptr);
    ~DrawListRenderer() override;
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // `framebufferWidth/Height` are the drawable's pixels; the overlay is laid out in the list's
    // width × height, so a high-density window draws the same layout with finer pixels.
    // Draws into the framebuffer's rectangle from (x, y), its lower left corner, of the given size.
    void render(const DrawList& list, int framebufferWidth, int framebufferHeight, int x = 0, int y = 0);
    void render(const DrawList& list) { render(list, list.width, list.height); }

    const FontLibrary& fonts() const { return plan_.fonts(); }

private:
    void drawMesh(const MeshStep& step) override;
    void drawQuads(const QuadStep& step) override;
    // The glyph atlas's rows [top, top + rows) to its texture (all of it, made anew, with allocate).
    void uploadAtlasRows(int top, int rows, bool allocate);
    void useDepth(DepthUse depth);
    void bindAtlas();

    DrawPlan plan_;
    std::unique_ptr<ShaderProgram> meshProgram_;
    std::unique_ptr<ShaderProgram> quadProgram_;
    std::array<std::unique_ptr<GpuMesh>, 6> meshes_;
    std::unique_ptr<QuadBatch> quads_;
    std::unique_ptr<TextureCache> textures_;
    GLuint atlasTexture_ = 0;
    GLuint repeatSampler_ = 0;  // meshes: tiling wraps
    GLuint clampSampler_ = 0;   // quads: edges never bleed into the other side
};

}  // namespace engine
