/*
 * Paints the pictures of a hunt game in code: hint icons, magnifier parts, stars, trophies,
 * stickers and small marks. Shapes are given in fractions of the picture, and fills are laid one
 * over another, so in each chain the order of the calls decides what ends up in front.
 * HuntPictures::draw runs the whole job: it paints the icons first, then the variants of each tier
 * in the colour from tierColor, then the pictures that have no tier. Stickers are the exception to
 * plain painting, as they are mixed pixel by pixel from a painted disc and a finished icon.
 */
#include "content/assets/HuntPictures.h"

#include "content/assets/SpritePainter.h"
#include "engine/render/Sprite.h"

namespace content {

using engine::Color;
using engine::Vec2;
using P = SpritePainter;

namespace {

const Color kInk = Color::fromBytes(45, 52, 54);
// The alpha of 200 out of 255 leaves the glass about 78 % opaque, so what lies behind a lens still
// shows through.
const Color kGlass = Color::fromBytes(223, 240, 255, 200);
const Color kSkin = Color::fromBytes(255, 214, 170);

// Scales the three colour channels and keeps alpha, so a translucent colour stays as translucent
// as it was. With the default factor a channel of 205 becomes about 133.
Color darker(Color c, float by = 0.65f) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

// The white it mixes towards carries the colour's own alpha, so only the brightness changes. With
// the default 0.45 a channel of 205 rises to about 227.
Color lighter(Color c, float by = 0.45f) {
    return Color::lerp(c, Color(1, 1, 1, c.a), by);
}

// A face: skin, hair in the person's colour, eyes and a smile.
void face(SpritePainter& p, Color hair, bool longHair) {
    // Long hair goes down before the skin, so that the face covers its middle and only the edges
    // show around it.
    if (longHair) p.fill(P::box({0.5f, 0.45f}, {0.36f, 0.3f}, 0.15f), hair);
    p.fill(P::circle({0.5f, 0.48f}, 0.3f), kSkin);
    // Cutting a lower circle out of a higher one leaves a cap of hair. On the centre line it runs
    // from y 0.4 + 0.32 = 0.72 to 0.58 + 0.33 = 0.91, so it overlaps the top of the skin, which
    // ends at 0.78.
    p.fill(P::subtract(P::circle({0.5f, 0.58f}, 0.33f), P::circle({0.5f, 0.4f}, 0.32f)), hair);
    p.fill(P::circle({0.39f, 0.47f}, 0.04f), kInk).fill(P::circle({0.61f, 0.47f}, 0.04f), kInk);
    // The box removes the upper part of the ring; the arc that is left is the smile.
    p.fill(P::subtract(P::ring({0.5f, 0.4f}, 0.12f, 0.035f), P::box({0.5f, 0.5f}, {0.2f, 0.1f})), kInk);
}

// The index is the icon's slot in hintIcons, and the stickers pick their icons by the same
// numbers, so reordering the cases changes the stickers too. Any index without a case of its own
// gives the top hat.
SpriteRef hintIcon(int index) {
    SpritePainter p;
    switch (index) {
        case 0:
            face(p, Color::fromBytes(230, 126, 34), false);
            break;  // Felix
        case 1:
            face(p, Color::fromBytes(142, 68, 173), true);
            break;  // Mira
        case 2:
            face(p, Color::fromBytes(110, 72, 40), false);
            break;  // Oren
        case 3:     // glasses
            p.fill(P::ring({0.3f, 0.5f}, 0.15f, 0.06f), kInk).fill(P::ring({0.7f, 0.5f}, 0.15f, 0.06f), kInk);
            p.fill(P::circle({0.3f, 0.5f}, 0.12f), kGlass).fill(P::circle({0.7f, 0.5f}, 0.12f), kGlass);
            p.fill(P::capsule({0.43f, 0.53f}, {0.57f, 0.53f}, 0.025f), kInk);
            break;
        case 4: {  // horse head
            const Color coat = Color::fromBytes(160, 98, 58);
            p.fill(P::polygon({{0.3f, 0.15f},
                               {0.62f, 0.15f},
                               {0.6f, 0.55f},
                               {0.85f, 0.42f},
                               {0.9f, 0.55f},
                               {0.62f, 0.85f},
                               {0.45f, 0.88f},
                               {0.3f, 0.6f}}),
                   coat);
            p.fill(P::polygon({{0.45f, 0.88f}, {0.52f, 0.97f}, {0.58f, 0.86f}}), coat);
            p.fill(P::capsule({0.33f, 0.2f}, {0.4f, 0.8f}, 0.06f), darker(coat, 0.5f));
            p.fill(P::circle({0.62f, 0.67f}, 0.04f), kInk);
            break;
        }
        case 5:  // horseshoe
            p.fill(P::subtract(P::ring({0.5f, 0.55f}, 0.27f, 0.14f), P::box({0.5f, 0.22f}, {0.14f, 0.2f})),
                   Color::fromBytes(127, 140, 141));
            // The nail holes lie on a circle of radius 0.27 around the ring's centre, mirrored
            // left and right. The angle is doubled and measured from the top: 0.3 gives 0.6
            // radians, which is a hole near (0.65, 0.77).
            for (const float angle : {-0.8f, -0.3f, 0.3f, 0.8f})
                p.fill(P::circle({0.5f + 0.27f * std::sin(angle * 2), 0.55f + 0.27f * std::cos(angle * 2)},
                                 0.025f),
                       kInk);
            break;
        default:  // top hat
            p.fill(P::box({0.5f, 0.27f}, {0.38f, 0.05f}, 0.03f), kInk);
            p.fill(P::box({0.5f, 0.55f}, {0.22f, 0.28f}, 0.04f), kInk);
            p.fill(P::box({0.5f, 0.37f}, {0.22f, 0.05f}), Color::fromBytes(214, 48, 49));
            break;
    }
    return p.sprite();
}

// The handles are painted first so that the bowl hides their inner halves. Stem and foot are
// shades of the same metal, while the star stays white whatever colour is passed in.
SpriteRef trophy(Color metal) {
    SpritePainter p;
    p.fill(P::ring({0.26f, 0.66f}, 0.1f, 0.045f), metal).fill(P::ring({0.74f, 0.66f}, 0.1f, 0.045f), metal);
    p.fill(P::subtract(P::circle({0.5f, 0.72f}, 0.25f), P::box({0.5f, 1.0f}, {0.3f, 0.25f})), metal);
    p.fill(P::box({0.5f, 0.84f}, {0.25f, 0.04f}), metal);
    p.fill(P::box({0.5f, 0.34f}, {0.05f, 0.12f}), darker(metal, 0.85f));
    p.fill(P::box({0.5f, 0.16f}, {0.2f, 0.07f}, 0.02f), darker(metal));
    p.fill(P::star({0.5f, 0.68f}, 0.1f, 0.045f), Color(1, 1, 1, 0.7f));
    return p.sprite();
}

SpriteRef sticker(Color metal, const SpriteRef& icon) {
    // The sticker is the type's icon on a round label with its tier's rim; drawn by stacking the
    // icon's pixels over a painted disc.
    SpritePainter p;
    p.fill(P::circle({0.5f, 0.5f}, 0.47f), Color::white());
    p.fill(P::ring({0.5f, 0.5f}, 0.44f, 0.06f), metal);
    // Keeps the painted sprite alive while base refers to its texture; the result goes into a
    // separate texture of the same size.
    auto disc = p.sprite();
    const auto& base = *disc->texture;
    const auto& top = *icon->texture;
    auto texture = engine::Texture::create(base.width(), base.height());
    std::vector<Color> pixels = base.getPixels();
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x) {
            // The icon at 70 % of the sticker, centred.
            const float u = (static_cast<float>(x) / static_cast<float>(base.width()) - 0.15f) / 0.7f;
            const float v = (static_cast<float>(y) / static_cast<float>(base.height()) - 0.15f) / 0.7f;
            // Halfway across, u is (0.5 - 0.15) / 0.7 = 0.5, the icon's middle; at a tenth of the
            // width it is about -0.07, so the disc's pixel stays. Leaving out 1 keeps the lookup
            // from starting one column or row past the icon.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const Color c = top.getPixel(static_cast<int>(u * static_cast<float>(top.width())),
                                         static_cast<int>(v * static_cast<float>(top.height())));
            Color& out = pixels[static_cast<std::size_t>(y * base.width() + x)];
            // The icon's alpha is the weight of the mix, and the disc's alpha is kept, so an icon
            // cannot paint beyond the round edge.
            out = Color::lerp(out, Color(c.r, c.g, c.b, out.a), c.a);
        }
    texture->setPixels(pixels);
    texture->apply();
    return engine::Sprite::create(texture);
}

}  // namespace

// Any tier other than 0 and 1 gets the third colour.
Color tierColor(int tier) {
    switch (tier) {
        case 0:
            return Color::fromBytes(205, 127, 50);
        case 1:
            return Color::fromBytes(176, 192, 212);
        default:
            return Color::fromBytes(253, 203, 40);
    }
}

HuntPictures HuntPictures::draw() {
    HuntPictures out;
    // The icons must be ready before the tier loop, because the stickers read their pixels.
    for (int i = 0; i < 7; ++i) out.hintIcons[static_cast<std::size_t>(i)] = hintIcon(i);
    for (int tier = 0; tier < 3; ++tier) {
        const auto slot = static_cast<std::size_t>(tier);
        const Color metal = tierColor(tier);
        out.lenses[slot] = SpritePainter()
                               .fill(P::circle({0.5f, 0.5f}, 0.4f), kGlass)
                               .fill(P::ring({0.5f, 0.5f}, 0.42f, 0.1f), metal)
                               .sprite();
        // The wider, darker capsule lies underneath and shows as a border around the metal one.
        out.handles[slot] = SpritePainter()
                                .fill(P::capsule({0.2f, 0.2f}, {0.8f, 0.8f}, 0.12f), darker(metal))
                                .fill(P::capsule({0.25f, 0.25f}, {0.75f, 0.75f}, 0.07f), metal)
                                .sprite();
        out.starFrames[slot] = SpritePainter()
                                   .fill(P::box({0.5f, 0.5f}, {0.47f, 0.3f}, 0.2f), Color(1, 1, 1, 0.85f))
                                   .fill(P::box({0.5f, 0.5f}, {0.47f, 0.3f}, 0.2f), metal, 0.04f)
                                   .sprite();
        // A found star: a dark rim, the metal, and a glint, so that it stands out from an empty one.
        out.stars[slot] = SpritePainter()
                              .fill(P::star({0.5f, 0.5f}, 0.48f, 0.21f), darker(metal, 0.45f))
                              .fill(P::star({0.5f, 0.5f}, 0.39f, 0.165f), metal)
                              .fill(P::star({0.47f, 0.55f}, 0.16f, 0.07f), lighter(metal))
                              .fill(P::circle({0.4f, 0.63f}, 0.05f), Color(1, 1, 1, 0.9f))
                              .sprite();
        // The tier selector's plate, in its metal: the code shows it untinted (white) when open.
        out.plates[slot] = SpritePainter()
                               .fill(P::box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.12f), darker(metal, 0.6f))
                               .fill(P::box({0.5f, 0.5f}, {0.43f, 0.43f}, 0.1f), metal)
                               .fill(P::box({0.5f, 0.82f}, {0.34f, 0.06f}, 0.05f), lighter(metal, 0.35f))
                               .sprite();
        out.trophies[slot] = trophy(metal);
        for (int type = 0; type < 5; ++type) {
            // Types 1 to 4 use icons 3 to 6. For tier 1 and type 2 the icon is 4, the horse head,
            // and the slot is 1 + 3 * 2 = 7; the slots run from 0 to 14 without gaps.
            const int icon = type == 0 ? tier : type + 2;  // a Special sticker shows one of the three friends
            out.stickers[static_cast<std::size_t>(tier + 3 * type)] =
                sticker(metal, out.hintIcons[static_cast<std::size_t>(icon)]);
        }
    }
    const Color shadow(0, 0, 0, 0.25f);
    // An empty star is hollow: a faint shape inside a dark outline.
    out.emptyStar = SpritePainter()
                        .fill(P::star({0.5f, 0.5f}, 0.42f, 0.18f), Color(0, 0, 0, 0.1f))
                        .fill(P::star({0.5f, 0.5f}, 0.42f, 0.18f), Color(0, 0, 0, 0.3f), 0.03f)
                        .sprite();
    // Darkening black leaves it black and keeps its alpha, so stem and foot come out in the same
    // shadow colour as the bowl.
    out.emptyTrophy = trophy(shadow);
    out.emptySticker = SpritePainter().fill(P::circle({0.5f, 0.5f}, 0.45f), shadow).sprite();
    out.glow = SpritePainter()
                   .fill(P::circle({0.5f, 0.5f}, 0.48f), Color::fromBytes(255, 234, 167, 90))
                   .fill(P::circle({0.5f, 0.5f}, 0.34f), Color::fromBytes(255, 234, 167, 140))
                   .sprite();
    // The two white strokes share the end point (0.44, 0.34), which joins them into one tick.
    out.checkMark = SpritePainter()
                        .fill(P::circle({0.5f, 0.5f}, 0.46f), Color::fromBytes(0, 184, 148))
                        .fill(P::capsule({0.28f, 0.52f}, {0.44f, 0.34f}, 0.06f), Color::white())
                        .fill(P::capsule({0.44f, 0.34f}, {0.74f, 0.7f}, 0.06f), Color::white())
                        .sprite();
    // The body is painted over the lower part of the ring, leaving its upper arc as the shackle.
    out.lock = SpritePainter()
                   .fill(P::ring({0.5f, 0.6f}, 0.17f, 0.07f), Color::fromBytes(99, 110, 114))
                   .fill(P::box({0.5f, 0.38f}, {0.27f, 0.2f}, 0.05f), Color::fromBytes(99, 110, 114))
                   .fill(P::circle({0.5f, 0.4f}, 0.05f), kInk)
                   .sprite();
    out.shine = SpritePainter()
                    .fill(P::star({0.5f, 0.5f}, 0.48f, 0.08f), Color(1, 1, 1, 0.9f))
                    .fill(P::star({0.5f, 0.5f}, 0.3f, 0.06f, 36), Color::fromBytes(255, 234, 167))
                    .sprite();
    out.marker = SpritePainter()
                     .fill(P::circle({0.5f, 0.5f}, 0.46f), Color::fromBytes(214, 48, 49))
                     .fill(P::ring({0.5f, 0.5f}, 0.44f, 0.06f), Color::white())
                     .sprite();
    out.round = SpritePainter().fill(P::box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.12f), Color::white()).sprite();
    return out;
}

}  // namespace content
