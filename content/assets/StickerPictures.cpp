/*
 * Draws the fixed set of sticker, stamp, splat, bottle and button pictures by layering shapes on
 * 256-pixel painters. draw() runs the helpers once for each picture and gathers the sprites in one
 * struct; nothing is cached, so a second call paints them all again. Later fills cover earlier
 * ones, which makes the order within each helper matter. Coordinates are shares of the picture
 * with y up, so shapes should stay within 0 to 1 or they are cut at the border.
 */
#include "content/assets/StickerPictures.h"

#include <cmath>

#include "content/assets/SpritePainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;
using engine::Vec2;
using P = SpritePainter;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kPictureSize = 256;

const Color kInk = Color::fromBytes(45, 52, 54);
const Color kKetchup = Color::fromBytes(214, 48, 49);
const Color kMustard = Color::fromBytes(246, 185, 59);

// A sticker: the motif on a white die-cut edge with a soft grey outline, as a real sticker has.
SpriteRef sticker(const P::Shape& outline, const std::function<void(SpritePainter&)>& motif) {
    SpritePainter p(kPictureSize);
    // The grey band straddles the edge and the white fill then hides its inner half, so about
    // 0.015 of grey shows around the sticker. Swapping the two fills would draw grey over the
    // white rim.
    p.fill(outline, Color(0, 0, 0, 0.18f), 0.03f);
    p.fill(outline, Color::white());
    motif(p);
    return p.sprite();
}

// Two round lobes over a triangle that points down. The heart reaches 1.05 * size to each side and
// below the centre but only 0.85 * size above it, so callers place the centre a little above the
// middle. Size 0.42 at y 0.52 spans about 0.08 to 0.88 in height.
P::Shape heart(Vec2 centre, float size) {
    const P::Shape lobes =
        P::unite(P::circle({centre.x - 0.5f * size, centre.y + 0.3f * size}, 0.55f * size),
                 P::circle({centre.x + 0.5f * size, centre.y + 0.3f * size}, 0.55f * size));
    return P::unite(lobes, P::polygon({{centre.x - 1.02f * size, centre.y + 0.12f * size},
                                       {centre.x + 1.02f * size, centre.y + 0.12f * size},
                                       {centre.x, centre.y - 1.05f * size}}));
}

SpriteRef starSticker() {
    return sticker(P::star({0.5f, 0.5f}, 0.48f, 0.25f), [](SpritePainter& p) {
        p.fill(P::star({0.5f, 0.5f}, 0.4f, 0.2f), Color::fromBytes(253, 203, 40));
        p.fill(P::star({0.5f, 0.52f}, 0.22f, 0.11f), Color::fromBytes(255, 234, 167));
        p.fill(P::circle({0.43f, 0.5f}, 0.025f), kInk).fill(P::circle({0.57f, 0.5f}, 0.025f), kInk);
        // The box covers y 0.47 to 0.57 and removes the top of the ring, leaving the lower arc as
        // a smile.
        p.fill(P::subtract(P::ring({0.5f, 0.46f}, 0.06f, 0.02f), P::box({0.5f, 0.52f}, {0.1f, 0.05f})), kInk);
    });
}

SpriteRef heartSticker() {
    // The same heart at 0.42 and 0.34 leaves the white rim between the two sizes.
    return sticker(heart({0.5f, 0.52f}, 0.42f), [](SpritePainter& p) {
        p.fill(heart({0.5f, 0.53f}, 0.34f), Color::fromBytes(232, 67, 147));
        p.fill(P::circle({0.36f, 0.7f}, 0.07f), Color(1, 1, 1, 0.6f));
    });
}

SpriteRef rainbowSticker() {
    // The box reaches up to y 0.32, the centre of the circle, so only the upper half of the disc
    // remains.
    const P::Shape arch = P::subtract(P::circle({0.5f, 0.32f}, 0.47f), P::box({0.5f, 0.05f}, {0.6f, 0.27f}));
    return sticker(arch, [](SpritePainter& p) {
        const Color bands[] = {Color::fromBytes(214, 48, 49),  Color::fromBytes(243, 156, 18),
                               Color::fromBytes(253, 203, 40), Color::fromBytes(39, 174, 96),
                               Color::fromBytes(52, 152, 219), Color::fromBytes(142, 68, 173)};
        // Each band is 0.055 wide but the radius shrinks by 0.052, so neighbours overlap slightly
        // and no white shows between them. The outermost ends at 0.4375, inside the arch's 0.47,
        // which leaves a white rim.
        float radius = 0.41f;
        for (const Color& band : bands) {
            p.fill(P::subtract(P::ring({0.5f, 0.32f}, radius, 0.055f), P::box({0.5f, 0.1f}, {0.6f, 0.22f})),
                   band);
            radius -= 0.052f;
        }
        // White puffs over the feet of the arch, painted after the bands so that they cover them.
        p.fill(P::circle({0.2f, 0.34f}, 0.09f), Color::white())
            .fill(P::circle({0.8f, 0.34f}, 0.09f), Color::white());
    });
}

// Stamp-pad ink: the motif in one colour, a little lighter inside as a real stamp prints.
SpriteRef stamp(const P::Shape& shape, Color ink) {
    SpritePainter p(kPictureSize);
    p.fill(shape, Color(ink.r, ink.g, ink.b, 0.85f));
    // Full ink goes over the lighter fill in a band centred on the edge, so the print is strongest
    // there and grows by 0.0175 all round.
    p.fill(shape, ink, 0.035f);
    return p.sprite();
}

P::Shape flower() {
    P::Shape petals = P::circle({0.5f, 0.5f}, 0.14f);
    // Petal centres are 0.25 apart and each has radius 0.15, so neighbours merge into one outline.
    for (int i = 0; i < 6; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 6;
        petals = P::unite(petals,
                          P::circle({0.5f + 0.25f * std::cos(angle), 0.5f + 0.25f * std::sin(angle)}, 0.15f));
    }
    // The thin ring is cut out, not painted, so the paper shows between the middle and the petals.
    return P::subtract(petals, P::ring({0.5f, 0.5f}, 0.14f, 0.03f));
}

P::Shape sun() {
    P::Shape rays = P::circle({0.5f, 0.5f}, 0.24f);
    // With its round end, a ray starts 0.26 from the centre while the face ends at 0.24, which
    // leaves a narrow gap. The far ends reach 0.46, still inside the picture.
    for (int i = 0; i < 8; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 8;
        rays = P::unite(rays,
                        P::capsule({0.5f + 0.3f * std::cos(angle), 0.5f + 0.3f * std::sin(angle)},
                                   {0.5f + 0.42f * std::cos(angle), 0.5f + 0.42f * std::sin(angle)}, 0.04f));
    }
    // Eyes and a smile cut out of the face.
    rays = P::subtract(rays, P::circle({0.42f, 0.55f}, 0.035f));
    rays = P::subtract(rays, P::circle({0.58f, 0.55f}, 0.035f));
    // The inner subtraction keeps the lower arc of the ring, and the outer one cuts that arc out
    // of the face.
    return P::subtract(
        rays, P::subtract(P::ring({0.5f, 0.47f}, 0.1f, 0.03f), P::box({0.5f, 0.55f}, {0.15f, 0.08f})));
}

P::Shape horseshoe() {
    // The box opens the ring at the bottom with a gap 0.3 wide, from x 0.35 to 0.65.
    return P::subtract(P::ring({0.5f, 0.55f}, 0.28f, 0.14f), P::box({0.5f, 0.2f}, {0.15f, 0.22f}));
}

// A splat: a round blob with lobes and a few drops flung out around it.
SpriteRef splat(Color sauce, float seed) {
    SpritePainter p(kPictureSize);
    P::Shape blob = P::circle({0.5f, 0.5f}, 0.24f);
    // The seed turns the lobes and varies their reach between 0.10 and 0.24. It is plain
    // arithmetic, so the same seed gives the same splat.
    for (int i = 0; i < 9; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 9 + seed;
        const float reach = 0.17f + 0.07f * std::sin(static_cast<float>(i) * 2.3f + seed);
        blob = P::unite(blob, P::circle({0.5f + reach * std::cos(angle), 0.5f + reach * std::sin(angle)},
                                        0.09f + 0.03f * std::cos(static_cast<float>(i) * 1.7f)));
    }
    // At most a drop lies 0.43 out with radius 0.05, so it ends at 0.48 and is not cut by the
    // border.
    for (int i = 0; i < 6; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 6 + seed * 2 + 0.3f;
        const float reach = 0.38f + 0.05f * std::sin(static_cast<float>(i) * 3.1f);
        blob = P::unite(blob, P::circle({0.5f + reach * std::cos(angle), 0.5f + reach * std::sin(angle)},
                                        0.035f + 0.015f * std::sin(static_cast<float>(i))));
    }
    p.fill(blob, sauce);
    // A darker edge in the same sauce, then a pale highlight on top.
    p.fill(blob, Color(sauce.r * 0.75f, sauce.g * 0.75f, sauce.b * 0.75f, 1), 0.025f);
    p.fill(P::circle({0.42f, 0.58f}, 0.07f), Color(1, 1, 1, 0.45f));
    return p.sprite();
}

SpriteRef bottle(Color sauce, Color cap) {
    SpritePainter p(kPictureSize);
    // Built from the bottom up: the cap starts at y 0.68 and overlaps the body, which ends at 0.7,
    // so no gap shows at the neck.
    p.fill(P::box({0.5f, 0.4f}, {0.2f, 0.3f}, 0.1f), sauce);
    p.fill(P::box({0.5f, 0.74f}, {0.1f, 0.06f}, 0.02f), cap);
    p.fill(P::polygon({{0.45f, 0.8f}, {0.55f, 0.8f}, {0.52f, 0.94f}, {0.48f, 0.94f}}), cap);
    p.fill(P::box({0.5f, 0.42f}, {0.13f, 0.1f}, 0.03f), Color::white());
    p.fill(P::circle({0.5f, 0.42f}, 0.06f), sauce);
    p.fill(P::box({0.38f, 0.4f}, {0.03f, 0.22f}, 0.03f), Color(1, 1, 1, 0.35f));
    return p.sprite();
}

}  // namespace

StickerPictures StickerPictures::draw() {
    StickerPictures out;
    out.starterStickers = {starSticker(), heartSticker(), rainbowSticker()};
    // The order here is the order the header promises for the array.
    out.stamps = {stamp(P::star({0.5f, 0.5f}, 0.45f, 0.2f), Color::fromBytes(9, 132, 227)),
                  stamp(heart({0.5f, 0.53f}, 0.38f), Color::fromBytes(214, 48, 49)),
                  stamp(flower(), Color::fromBytes(142, 68, 173)),
                  stamp(sun(), Color::fromBytes(230, 126, 34)),
                  stamp(horseshoe(), Color::fromBytes(0, 148, 115))};
    out.ketchupSplat = splat(kKetchup, 0.2f);
    out.mustardSplat = splat(kMustard, 1.1f);
    out.ketchupBottle = bottle(kKetchup, Color::white());
    out.mustardBottle = bottle(kMustard, kKetchup);
    // Only the band along the edge is painted, so the middle stays transparent.
    out.chosenRing =
        SpritePainter(kPictureSize)
            .fill(P::box({0.5f, 0.5f}, {0.47f, 0.47f}, 0.16f), Color::fromBytes(253, 203, 40), 0.07f)
            .sprite();
    // Two crossed capsules make the white cross.
    out.removeOne = SpritePainter(kPictureSize)
                        .fill(P::circle({0.5f, 0.5f}, 0.46f), kKetchup)
                        .fill(P::capsule({0.33f, 0.33f}, {0.67f, 0.67f}, 0.07f), Color::white())
                        .fill(P::capsule({0.33f, 0.67f}, {0.67f, 0.33f}, 0.07f), Color::white())
                        .sprite();
    const Color bin = Color::fromBytes(99, 110, 114);
    // The bin goes on a white disc, and its slats are white strokes over the can, so they must
    // follow it. The red ring covers 0.42 to 0.46 and ends exactly at the disc's edge.
    out.removeAll = SpritePainter(kPictureSize)
                        .fill(P::circle({0.5f, 0.5f}, 0.46f), Color::white())
                        .fill(P::polygon({{0.3f, 0.68f}, {0.7f, 0.68f}, {0.65f, 0.2f}, {0.35f, 0.2f}}), bin)
                        .fill(P::box({0.5f, 0.74f}, {0.24f, 0.04f}, 0.02f), bin)
                        .fill(P::box({0.5f, 0.8f}, {0.07f, 0.03f}, 0.02f), bin)
                        .fill(P::capsule({0.43f, 0.6f}, {0.44f, 0.28f}, 0.02f), Color::white())
                        .fill(P::capsule({0.57f, 0.6f}, {0.56f, 0.28f}, 0.02f), Color::white())
                        .fill(P::ring({0.5f, 0.5f}, 0.44f, 0.04f), kKetchup)
                        .sprite();
    out.plate = SpritePainter(kPictureSize)
                    .fill(P::box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.14f), Color::white())
                    .sprite();
    return out;
}

// Makes a second sprite on the same texture and leaves the given one unchanged. The last argument
// is pixels per unit: a picture 256 pixels wide at worldSize 2 gives 128. The picture must not be
// null and worldSize must not be 0.
SpriteRef sizedForWorld(const SpriteRef& picture, float worldSize) {
    const engine::Rect area = picture->rect;
    return engine::Sprite::create(picture->texture, area, {0.5f, 0.5f}, area.width / worldSize);
}

}  // namespace content
