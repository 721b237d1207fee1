#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/frontend/PixelImage.h"
#include "engine/render/BlendMode.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

// Everything the renderer draws in one frame, as plain values. The scene collector fills it
// from the engine's objects; tests and benchmarks fill it by hand.
//
// World space is left-handed (+x right, +y up, +z forward); the camera matrices are the
// engine's own (see Mat4::perspective). Screen space is pixels with the origin at the
// bottom left.

using TextureHandle = std::shared_ptr<const PixelImage>;

enum class PrimitiveShape { Box, Sphere, Cylinder, Plane, Quad, Capsule };

struct TextStyle {
    float fontSize = 36;     // em size, in the units of the box (pixels on screen, world units in 3D)
    float lineSpacing = 0;   // hundredths of an em added to the font's normal line height
    TextAlignment alignment = TextAlignment::TopLeft;
    Color color = Color::white();
    bool wrap = true;        // break lines that would leave the box at spaces (or between CJK signs)
};

struct DrawMaterial {
    Color color = Color::white();
    TextureHandle texture;   // none: flat colour
    bool lit = true;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    BlendMode blend = BlendMode::Alpha;
};

// One material slot of a renderer: `submesh` names the part of the mesh it covers (a box's
// part 0 is its top and sides, part 1 its bottom face: a tile's back and face); -1 is all of it.
struct MeshDraw {
    PrimitiveShape shape = PrimitiveShape::Box;
    Mat4 world;
    DrawMaterial material;
    int submesh = -1;
};

// The part of a texture a sprite shows, in 0..1 with v = 0 at the picture's bottom.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A textured quad in the world: `size` in world units, `pivot` in 0..1 of the size.
struct SpriteDraw {
    Mat4 world;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::white();
    TextureHandle texture;
    UvRect uv;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

struct Particle {
    Vec3 position;           // world space
    float size = 0.1f;       // world units
    float rotationDegrees = 0;
    Color color = Color::white();
};

// Billboards sharing one texture (none: a soft round dot): facing the camera, or lying flat in
// the world's x-z plane. `scale` stretches every particle's quad (across, along).
struct ParticleBatch {
    std::vector<Particle> particles;
    TextureHandle texture;
    int sortingOrder = 0;
    BlendMode blend = BlendMode::Alpha;
    bool horizontal = false;
    Vec2 scale{1, 1};
};

// Text laid out in a box in the XY plane of its object (`boxSize` in local units, centred
// on the object's origin), read from the front (looking along +z).
struct Text3DDraw {
    Mat4 world;
    std::string text;
    Vec2 boxSize{20, 5};
    TextStyle style;
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom left
    constexpr bool operator==(const ScreenRect&) const = default;
};

struct UiImageDraw {
    ScreenRect rect;
    Color color = Color::white();
    TextureHandle texture;
    UvRect uv;
};

struct UiLabelDraw {
    ScreenRect rect;
    std::string text;
    TextStyle style;
};

using UiDraw = std::variant<UiImageDraw, UiLabelDraw>;

struct DrawCamera {
    Mat4 view;               // world → camera
    Mat4 projection;         // camera → clip (OpenGL clip space, depth -1..1)
};

struct DrawList {
    int width = 540;
    int height = 960;
    Color clearColor{0.2f, 0.2f, 0.2f, 1};
    TextureHandle background;          // drawn to fill the screen (cropped, aspect kept) behind all
    std::optional<DrawCamera> camera;  // none: no world drawing, only the overlay
    Vec3 lightDirection{0.3f, -0.8f, 0.5f};  // direction the light travels
    float ambient = 0.45f;
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
    std::vector<ParticleBatch> particles;
    std::vector<Text3DDraw> texts;
    std::vector<UiDraw> ui;            // screen overlay, drawn in list order
};

}  // namespace engine
