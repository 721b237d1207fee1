/*
 * Draws the menus' pictures and hands them back in one MenuPictures. The frames, buttons and
 * tracks come from roundedFrame, which works out grey and coverage for each pixel from its
 * distance to the edge. The knob, icons and flags come from SpritePainter, where shapes are laid
 * over one another in 0-to-1 coordinates with y pointing up, so the order of fills decides what
 * shows. draw stores no copy, so another call draws everything again.
 */
#include "content/assets/MenuPictures.h"

#include <algorithm>
#include <cmath>

#include "content/assets/SpritePainter.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "menus/MenuColorsObject.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;

// The menus' colours, loaded by every recoloured picture.
const engine::ResourceRegistration menuColors(MenuColorsObject::kResourceName,
                                              [] { return std::make_shared<MenuColorsObject>(); });

// A rounded rectangle of any shape in grey: mid-grey in the middle, lighter towards the top, a
// darker rim. Corners stay round whatever the aspect, which a square painter cannot give.
std::shared_ptr<engine::Sprite> roundedFrame(int width, int height, float cornerPixels, float rimPixels) {
    auto texture = engine::Texture::create(width, height, {0, 0, 0, 0});
    std::vector<Color> pixels(static_cast<std::size_t>(width * height));
    const float halfW = static_cast<float>(width) / 2;
    const float halfH = static_cast<float>(height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Offsets from the centre of the nearest corner's circle: for width 250 and corner 28
            // it lies 97 from the middle, so column 0 gives 124.5 - 97 = 27.5. Negative along the
            // straight parts.
            const float px = std::abs(static_cast<float>(x) + 0.5f - halfW) - (halfW - cornerPixels);
            const float py = std::abs(static_cast<float>(y) + 0.5f - halfH) - (halfH - cornerPixels);
            // Past both centres the round corner counts; elsewhere the larger offset does. At
            // mid-height in column 0 this is 27.5, so the distance is -0.5, just inside.
            const float outside =
                std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
            const float distance = outside - cornerPixels;  // negative inside
            // Fades the edge over one pixel: full at -0.5, half at 0, nothing at 0.5.
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            const float up = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            float grey = 0.46f + 0.14f * up;
            // A rim of 0 darkens just the outer half of the soft edge, so the slider bar and
            // switch track show no real rim.
            if (distance > -rimPixels) grey = 0.36f;
            pixels[static_cast<std::size_t>(y * width + x)] = {grey, grey, grey, coverage};
        }
    texture->setPixels(pixels);
    texture->apply();
    return engine::Sprite::create(texture);
}

// box takes a centre and half-sizes, so 0.27 to 0.73 becomes centre 0.5 and half-height 0.23.
SpritePainter::Shape horizontalBand(float from, float to) {
    return SpritePainter::box({0.5f, (from + to) / 2}, {0.5f, (to - from) / 2});
}
SpritePainter::Shape verticalBand(float from, float to) {
    return SpritePainter::box({(from + to) / 2, 0.5f}, {(to - from) / 2, 0.5f});
}

std::shared_ptr<engine::Sprite> flag(const std::function<void(SpritePainter&)>& paint) {
    SpritePainter painter(96);
    paint(painter);
    // A soft frame so every flag reads as a button.
    painter.fill(SpritePainter::box({0.5f, 0.5f}, {0.47f, 0.47f}, 0.08f), Color(1, 1, 1, 0.9f), 0.04f);
    return painter.sprite();
}

// The order must match the languages listed for languageFlags, since the array holds no other
// label.
std::array<std::shared_ptr<engine::Sprite>, 7> drawLanguageFlags() {
    const Color red = Color::fromBytes(214, 48, 49);
    const Color white = Color::white();
    const Color blue = Color::fromBytes(9, 75, 160);
    const Color yellow = Color::fromBytes(253, 203, 110);
    const Color green = Color::fromBytes(0, 148, 100);
    const auto plate = SpritePainter::box({0.5f, 0.5f}, {0.47f, 0.47f}, 0.08f);
    // The part of a shape that lies on the flag.
    const auto on = [plate](SpritePainter::Shape shape) {
        // Shapes give negative values inside, so the larger of two is negative just where both
        // are. Both are captured by value because the returned function outlives this call.
        return [plate, shape](Vec2 p) { return std::max(shape(p), plate(p)); };
    };
    return {
        flag([&](SpritePainter& p) {  // English: the crosses and saltires of the union flag on blue
            p.fill(plate, blue);
            // The second diagonal's white cuts the first's red at the centre; the white cross
            // painted next hides that.
            for (const auto& [from, to] : {std::pair{Vec2{0, 0}, Vec2{1, 1}}, std::pair{Vec2{0, 1}, Vec2{1, 0}}}) {
                p.fill(on(SpritePainter::capsule(from, to, 0.1f)), white);
                p.fill(on(SpritePainter::capsule(from, to, 0.035f)), red);
            }
            // Both white bars come before both red ones; otherwise the second white bar would cut
            // the first red one.
            p.fill(on(SpritePainter::box({0.5f, 0.5f}, {0.5f, 0.15f})), white);
            p.fill(on(SpritePainter::box({0.5f, 0.5f}, {0.15f, 0.5f})), white);
            p.fill(on(SpritePainter::box({0.5f, 0.5f}, {0.5f, 0.085f})), red);
            p.fill(on(SpritePainter::box({0.5f, 0.5f}, {0.085f, 0.5f})), red);
        }),
        flag([&](SpritePainter& p) {  // Spanish
            p.fill(plate, red);
            p.fill(on(horizontalBand(0.27f, 0.73f)), yellow);
        }),
        flag([&](SpritePainter& p) {  // Portuguese
            p.fill(plate, red);
            p.fill(on(verticalBand(0, 0.4f)), green);
            p.fill(SpritePainter::circle({0.4f, 0.5f}, 0.14f), yellow);
        }),
        flag([&](SpritePainter& p) {  // Dutch
            p.fill(plate, white);
            p.fill(on(horizontalBand(0.66f, 1)), red);
            p.fill(on(horizontalBand(0, 0.34f)), blue);
        }),
        flag([&](SpritePainter& p) {  // Arabic
            p.fill(plate, green);
            // The smaller circle, shifted right and slightly up, reaches past the first one's edge
            // (0.74 against 0.69), which leaves a crescent open to the right.
            p.fill(SpritePainter::subtract(SpritePainter::circle({0.45f, 0.5f}, 0.24f),
                                           SpritePainter::circle({0.54f, 0.53f}, 0.2f)),
                   white);
        }),
        flag([&](SpritePainter& p) {  // French
            p.fill(plate, white);
            p.fill(on(verticalBand(0, 0.34f)), blue);
            p.fill(on(verticalBand(0.66f, 1)), red);
        }),
        flag([&](SpritePainter& p) {  // Chinese
            p.fill(plate, red);
            p.fill(SpritePainter::star({0.3f, 0.68f}, 0.17f, 0.07f), yellow);
            for (const Vec2 at :
                 {Vec2{0.56f, 0.84f}, Vec2{0.66f, 0.72f}, Vec2{0.66f, 0.56f}, Vec2{0.56f, 0.44f}})
                p.fill(SpritePainter::star(at, 0.05f, 0.02f), yellow);
        }),
    };
}

}  // namespace

MenuPictures MenuPictures::draw() {
    MenuPictures out;
    out.tallPanel = roundedFrame(250, 350, 28, 5);
    out.widePanel = roundedFrame(350, 200, 28, 5);
    out.button = roundedFrame(240, 80, 26, 3);
    // A corner of 48 is half of 96, which makes a circle; the bar and track below also use half
    // their height, for round ends.
    out.roundButton = roundedFrame(96, 96, 48, 3);
    out.sliderBar = roundedFrame(240, 24, 12, 0);
    out.switchTrack = roundedFrame(120, 60, 30, 0);

    const Color white = Color::white();
    SpritePainter knob(64);
    knob.fill(SpritePainter::circle({0.5f, 0.5f}, 0.46f), white);
    knob.fill(SpritePainter::circle({0.5f, 0.5f}, 0.46f), Color(0, 0, 0, 0.2f), 0.05f);
    out.switchKnob = knob.sprite();

    SpritePainter bars(64);
    for (const float y : {0.25f, 0.5f, 0.75f})
        bars.fill(SpritePainter::capsule({0.2f, y}, {0.8f, y}, 0.065f), white);
    out.hamburger = bars.sprite();

    SpritePainter cross(64);
    cross.fill(SpritePainter::capsule({0.25f, 0.25f}, {0.75f, 0.75f}, 0.08f), white);
    cross.fill(SpritePainter::capsule({0.25f, 0.75f}, {0.75f, 0.25f}, 0.08f), white);
    out.closeCross = cross.sprite();

    out.languageFlags = drawLanguageFlags();
    return out;
}

}  // namespace content
