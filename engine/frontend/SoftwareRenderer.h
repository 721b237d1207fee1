#pragma once

#include <array>
#include <memory>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/DrawPlan.h"
#include "engine/frontend/DrawStepSink.h"
#include "engine/frontend/FontLibrary.h"
#include "engine/frontend/MipChainCache.h"
#include "engine/frontend/PrimitiveMesh.h"
#include "engine/frontend/RasterTarget.h"

namespace engine {

// Draws a DrawList on the CPU into a picture, with no GPU and no graphics driver: the steps of
// the DrawPlan that DrawListRenderer draws with OpenGL, with the same shading (the same light,
// texture tiling, blending, depth test and mipmapped sampling), so that both make the same
// picture. Headless runs take their pictures with it.
class SoftwareRenderer : private DrawStepSink {
public:
    explicit SoftwareRenderer(std::shared_ptr<const FontLibrary> fonts = nullptr);

    // The list drawn at its own width × height, top row first.
    PixelImage render(const DrawList& list);

    // How many pictures it keeps mip chains of (those of the last lists drawn that are still held).
    std::size_t picturesHeld() const { return textures_.size(); }

private:
    void drawMesh(const MeshStep& step) override;
    void drawQuads(const QuadStep& step) override;

    DrawPlan plan_;
    std::array<PrimitiveMesh, 6> meshes_;
    MipChainCache textures_;
    RasterTarget target_;
};

}  // namespace engine
