#pragma once

#include <array>
#include <vector>

#include "engine/frontend/DrawList.h"
#include "engine/math/Mat4.h"

namespace engine {

// How a step meets the depth buffer: not at all, tested and written (opaque meshes), or only
// tested (see-through things, which leave what is behind them visible).
enum class DepthUse { None, TestAndWrite, Test };

// A mesh part drawn with its material: lit by the list's light, textured with repeat.
struct MeshStep {
    PrimitiveShape shape = PrimitiveShape::Box;
    int submesh = -1;
    Mat4 world;           // object → world
    Mat4 viewProjection;  // world → clip
    std::array<float, 9> normalMatrix{};  // object → world for normals, column-major 3 × 3
    const DrawMaterial* material = nullptr;
    Vec3 lightDirection;               // normalised, the direction the light travels
    float ambient = 0;
    DepthUse depth = DepthUse::TestAndWrite;
};

// One quad: corners counter-clockwise from the bottom left; (u0, t0) is the texture's top-left
// corner, t counting down from the picture's top row.
struct StepQuad {
    Vec3 bottomLeft, bottomRight, topRight, topLeft;
    float u0 = 0, t0 = 0, u1 = 1, t1 = 1;
    Color color = Color::white();
};

// Coloured, textured quads sharing a matrix and a texture, clamped at the texture's edges.
// Without a texture they are flat colour; `glyphs` takes the glyph atlas instead: white ink,
// its coverage as alpha, no mipmaps. Nearly clear fragments are left out.
struct QuadStep {
    Mat4 mvp;  // quad corners → clip
    TextureHandle texture;
    bool glyphs = false;
    BlendMode blend = BlendMode::Alpha;
    DepthUse depth = DepthUse::None;
    std::vector<StepQuad> quads;
};

}  // namespace engine
