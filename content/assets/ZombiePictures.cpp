/*
 * Paints the pictures with OpenCV drawing calls on transparent canvases and hands them out as
 * engine sprites. Each public function gives a cache name, a pivot and a painter to cachedSprite,
 * which runs the painter only when Resources holds nothing under that key, turns the canvas into a
 * texture and stores the finished sprite. The painters share Pen for inked shapes, and the zombie
 * and the icon share one pumpkin head. There is no depth but the order of drawing: a later shape
 * covers an earlier one, so moving a call changes what is in front.
 */
#include "content/assets/ZombiePictures.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

namespace {

using Points = std::vector<cv::Point>;

// Channels run red, green, blue, alpha, not OpenCV's usual blue first, because toTexture copies
// them to Color32 in this order. Alpha is 255 so the paint is opaque on the clear canvas.
const cv::Scalar kInk(30, 25, 20, 255);
const cv::Scalar kPumpkin(240, 128, 28, 255);
const cv::Scalar kPumpkinRib(196, 88, 16, 255);
const cv::Scalar kGlow(255, 224, 90, 255);
const cv::Scalar kStem(110, 90, 40, 255);
const cv::Scalar kLeaf(90, 170, 60, 255);
const cv::Scalar kZombieSkin(150, 200, 110, 255);
const cv::Scalar kShoe(70, 45, 30, 255);

struct Look {
    cv::Scalar shirt;
    cv::Scalar trousers;
};
// Needs one entry for each of kZombieLooks: a shorter list would still compile and leave the
// remaining looks with all-zero, fully transparent colours.
const Look kLooks[kZombieLooks] = {
    {{110, 70, 150, 255}, {50, 60, 110, 255}},
    {{60, 140, 120, 255}, {90, 60, 40, 255}},
    {{170, 60, 60, 255}, {60, 60, 70, 255}},
};

// Shades the limbs on the far side. Alpha is set back to 255 rather than scaled, so {110, 70, 150}
// becomes an opaque {77, 49, 105}.
cv::Scalar darker(cv::Scalar c) {
    return {c[0] * 0.7, c[1] * 0.7, c[2] * 0.7, 255};
}

// Filled shapes with an ink outline on an RGBA canvas (y down, in pixels).
class Pen {
public:
    // Keeps a reference to the canvas, so the canvas must outlive the pen. The ink width applies
    // to each outline this pen draws.
    explicit Pen(cv::Mat& canvas, int ink = 4) : canvas_(canvas), ink_(ink) {}

    void poly(const Points& points, cv::Scalar fill) const {
        cv::fillPoly(canvas_, std::vector<Points>{points}, fill, cv::LINE_AA);
        cv::polylines(canvas_, std::vector<Points>{points}, true, kInk, ink_, cv::LINE_AA);
    }
    void ellipse(cv::Point centre, cv::Size radii, cv::Scalar fill, double angle = 0) const {
        // The sizes are half-axes. The fill goes first because the outline is centred on the edge,
        // with half its width inside the shape, where a later fill would cover it.
        cv::ellipse(canvas_, centre, radii, angle, 0, 360, fill, cv::FILLED, cv::LINE_AA);
        cv::ellipse(canvas_, centre, radii, angle, 0, 360, kInk, ink_, cv::LINE_AA);
    }
    // A limb: a thick rounded stroke with an outline.
    void limb(cv::Point from, cv::Point to, int width, cv::Scalar fill) const {
        // The ink stroke is wider by ink_ on both sides and must come first, so the fill leaves a
        // rim: width 20 with ink 4 gives a 28 pixel stroke under a 20 pixel one.
        cv::line(canvas_, from, to, kInk, width + 2 * ink_, cv::LINE_AA);
        cv::line(canvas_, from, to, fill, width, cv::LINE_AA);
    }
    // Draws an open curve with no ink outline. Angles are in degrees from the right-hand side, and
    // run clockwise on screen because y points down.
    void arc(cv::Point centre, cv::Size radii, double from, double to, cv::Scalar colour, int width) const {
        cv::ellipse(canvas_, centre, radii, 0, from, to, colour, width, cv::LINE_AA);
    }

private:
    cv::Mat& canvas_;
    int ink_;
};

// A jack-o'-lantern head centred at `c` of half-width `rx`, its face turned `faceShift` pixels to
// the right.
void jackOLantern(const Pen& pen, cv::Point c, int rx, int ry, int faceShift) {
    // The stem reaches 6 pixels below the top of the head, so the head, drawn later, hides its
    // lower edge.
    pen.poly({{c.x - 8, c.y - ry + 6},
              {c.x - 4, c.y - ry - 22},
              {c.x + 10, c.y - ry - 26},
              {c.x + 10, c.y - ry + 6}},
             kStem);
    pen.ellipse({c.x + 26, c.y - ry - 14}, {18, 8}, kLeaf, -20);
    pen.ellipse(c, {rx, ry}, kPumpkin);
    // Each share gives a rib on the left and its mirror on the right, with a 20 degree gap at the
    // top and at the bottom. The height of ry - 3 keeps them inside the head's outline.
    for (const double share : {0.35, 0.7}) {
        pen.arc(c, {static_cast<int>(rx * share), ry - 3}, 100, 260, kPumpkinRib, 4);
        pen.arc(c, {static_cast<int>(rx * share), ry - 3}, -80, 80, kPumpkinRib, 4);
    }
    // Only the eyes and mouth follow the shift; the ribs and stem stay centred on the head. For
    // the zombie, fx is 124 + 22 = 146, and integer division puts the eyes at 120 and 166, the
    // right one closer to fx.
    const int fx = c.x + faceShift;
    const int eyeY = c.y - ry / 4;
    const int eye = rx / 5;
    for (const int ex : {fx - rx / 3, fx + rx / 4})
        pen.poly({{ex - eye, eyeY + eye / 2}, {ex + eye, eyeY + eye / 2}, {ex, eyeY - eye}}, kGlow);
    const int mouthY = c.y + ry / 3;
    const int half = rx / 2;
    // The points go along the toothed upper edge from left to right, then back along the bottom.
    // Out of this order the polygon would cross itself.
    pen.poly({{fx - half, mouthY - 6},
              {fx - half / 2, mouthY + 2},
              {fx - half / 4, mouthY - 8},
              {fx, mouthY + 2},
              {fx + half / 4, mouthY - 8},
              {fx + half / 2, mouthY + 2},
              {fx + half, mouthY - 8},
              {fx + half * 3 / 4, mouthY + ry / 4},
              {fx - half * 3 / 4, mouthY + ry / 4}},
             kGlow);
}

cv::Mat pumpkinZombie(int look) {
    // The second modulo brings negative numbers into range as well: 4 gives 1, and -1 gives -1 + 3
    // = 2.
    const Look& colours = kLooks[((look % kZombieLooks) + kZombieLooks) % kZombieLooks];
    // cv::Mat takes rows before columns, so this is 256 wide and 320 high.
    cv::Mat canvas(320, 256, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    const Pen pen(canvas);
    // The far arm and leg first, then the body and the near ones over it.
    pen.limb({150, 168}, {226, 160}, 20, darker(colours.shirt));
    pen.ellipse({232, 160}, {12, 10}, darker(kZombieSkin));
    pen.limb({138, 230}, {160, 296}, 26, darker(colours.trousers));
    pen.ellipse({170, 302}, {24, 10}, kShoe);
    pen.limb({112, 230}, {100, 296}, 26, colours.trousers);
    pen.ellipse({110, 302}, {24, 10}, kShoe);
    // The lower edge zigzags between y 226 and 242 as a torn hem. The shirt covers the shoulder
    // end of the far arm, so it has to follow that limb.
    pen.poly({{86, 146},
              {172, 146},
              {180, 236},
              {164, 226},
              {150, 240},
              {136, 226},
              {122, 242},
              {106, 226},
              {92, 240},
              {80, 228}},
             colours.shirt);
    pen.ellipse({128, 150}, {14, 10}, kZombieSkin);
    pen.limb({118, 176}, {222, 188}, 22, colours.shirt);
    pen.ellipse({230, 189}, {14, 11}, kZombieSkin);
    // Comes last so the head overlaps the neck: the head ends at y 92 + 62 = 154 and the neck at
    // 160, which leaves a few pixels of skin showing.
    jackOLantern(pen, {124, 92}, 80, 62, 22);
    return canvas;
}

cv::Mat heart() {
    cv::Mat canvas(128, 128, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    const Pen pen(canvas, 5);
    Points outline;
    // Walks once round the heart curve in 64 steps. The curve's y points up, hence the minus
    // below. The widest point, x = 16, lands at 64 + 56 = 120, so the shape stays within the 128
    // pixel canvas.
    for (int i = 0; i < 64; ++i) {
        const double t = 2 * CV_PI * i / 64;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(
            {static_cast<int>(std::lround(64 + x * 3.5)), static_cast<int>(std::lround(60 - y * 3.5))});
    }
    pen.poly(outline, {230, 50, 70, 255});
    pen.ellipse({44, 42}, {10, 6}, {255, 170, 180, 255}, -30);
    return canvas;
}

cv::Mat pumpkinIcon() {
    cv::Mat canvas(128, 128, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    const Pen pen(canvas, 4);
    // With these sizes the stem's top is at 74 - 40 - 26 = 8 and the head's bottom at 114, so both
    // fit the canvas; a larger ry needs the centre checked again.
    jackOLantern(pen, {64, 74}, 52, 40, 0);
    return canvas;
}

// The canvas as a texture: textures keep their bottom row first.
std::shared_ptr<engine::Texture> toTexture(const cv::Mat& canvas) {
    auto texture = engine::Texture::create(canvas.cols, canvas.rows);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(canvas.cols) * canvas.rows);
    for (int row = 0; row < canvas.rows; ++row)
        for (int col = 0; col < canvas.cols; ++col) {
            // Texture row 0 takes the last canvas row, 319 for the zombie. Reading Vec4b is valid
            // only for a CV_8UC4 canvas, so each painter must create that type.
            const cv::Vec4b p = canvas.at<cv::Vec4b>(canvas.rows - 1 - row, col);
            pixels[static_cast<std::size_t>(row) * canvas.cols + col] = {p[0], p[1], p[2], p[3]};
        }
    texture->setPixels32(std::move(pixels));
    texture->apply();
    return texture;
}

std::shared_ptr<engine::Sprite> cachedSprite(engine::Engine& engine, const std::string& name,
                                             engine::Vec2 pivot, const std::function<cv::Mat()>& paint) {
    // The name alone identifies the picture. On a hit, the pivot and painter passed in are
    // ignored, so two pictures must not share a name.
    const std::string key = "ZombiePictures/" + name;
    auto& resources = engine.system<engine::Resources>();
    if (auto sprite = resources.load<engine::Sprite>(key)) return sprite;
    const std::shared_ptr<engine::Texture> texture = toTexture(paint());
    auto sprite = engine::Sprite::create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, pivot,
        static_cast<float>(texture->height()));
    resources.add(key, sprite);
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> pumpkinZombieSprite(engine::Engine& engine, int look) {
    // The key holds the number as given, before pumpkinZombie wraps it, so 1 and 4 are kept as
    // separate sprites in the same colours. The pivot is the middle of the bottom edge, where the
    // zombie stands.
    return cachedSprite(engine, "PumpkinZombie" + std::to_string(look), {0.5f, 0},
                        [look] { return pumpkinZombie(look); });
}

std::shared_ptr<engine::Sprite> heartSprite(engine::Engine& engine) {
    return cachedSprite(engine, "Heart", {0.5f, 0.5f}, heart);
}

std::shared_ptr<engine::Sprite> pumpkinIconSprite(engine::Engine& engine) {
    return cachedSprite(engine, "PumpkinIcon", {0.5f, 0.5f}, pumpkinIcon);
}

}  // namespace content
