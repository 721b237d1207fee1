#pragma once

#include <memory>
#include <string_view>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/DrawStepSink.h"
#include "engine/frontend/FontLibrary.h"
#include "engine/frontend/GlyphAtlas.h"

namespace engine {

// Turns a DrawList into the steps that draw it, for whichever back end draws them.
//
// Order: the background picture, opaque meshes, then sprites, particles, see-through and
// additive meshes and 3D texts by sorting order and from far to near, then the screen overlay
// in list order. Each mesh draw covers its part of the mesh with its own material. Texts are
// laid out step by step into the plan's glyph atlas, so a back end finds each text's glyphs in
// the atlas when its step comes.
class DrawPlan {
public:
    explicit DrawPlan(std::shared_ptr<const FontLibrary> fonts = nullptr);

    // `pixelScale`: the drawable's pixels per list pixel (glyphs of the overlay are rendered at it).
    void walk(const DrawList& list, float pixelScale, DrawStepSink& sink);

    const FontLibrary& fonts() const { return *fonts_; }
    GlyphAtlas& atlas() { return atlas_; }

private:
    void walkBackground(const DrawList& list, DrawStepSink& sink);
    void walkWorld(const DrawList& list, DrawStepSink& sink);
    void walkOverlay(const DrawList& list, float pixelScale, DrawStepSink& sink);
    MeshStep meshStep(const MeshDraw& mesh, const DrawList& list, const Mat4& viewProjection, DepthUse depth) const;
    void sprite(const SpriteDraw& sprite, const Mat4& viewProjection, DrawStepSink& sink);
    void particles(const ParticleBatch& batch, const DrawCamera& camera, const Mat4& viewProjection,
                   DrawStepSink& sink);
    void text(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, int rasterPixels,
              const Mat4& placement, DepthUse depth, DrawStepSink& sink);
    // The reused quad step, emptied, for quads under `mvp`.
    QuadStep& quadStep(const Mat4& mvp, TextureHandle texture, DepthUse depth);

    std::shared_ptr<const FontLibrary> fonts_;
    GlyphAtlas atlas_;
    TextureHandle particleDot_;
    QuadStep quads_;
};

}  // namespace engine
