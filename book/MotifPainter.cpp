/*
 * Turns a motif value into filled, ink-outlined shapes on an OpenCV image. paintMotif is the entry
 * point: it wraps the canvas, centre and size in a Pen, draws the horseshoe itself, and passes
 * other motifs to motifShapes, which either draws them in place or calls a helper such as horse or
 * splat. Shapes are given as fractions of the motif's size, with y growing downwards, and Pen
 * converts them to pixels. Later shapes cover earlier ones, so the order of statements decides
 * what is visible. The caller's generator is shared by all the random choices, so the number and
 * order of draws in one motif affect whatever is drawn from it afterwards.
 */
#include "book/MotifPainter.h"

#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace book {

namespace {

const cv::Scalar kInk(30, 25, 20);

// Drawing helpers in page units: everything is placed relative to the motif's centre and scaled
// by its size, so a motif looks the same wherever and however large the page layout puts it.
class Pen {
public:
    // Keeps a reference to the canvas, not a copy, so a Pen must not outlive the image it was
    // given.
    Pen(cv::Mat& canvas, cv::Point2d centre, double size) : canvas_(canvas), c_(centre), s_(size) {}

    // Rounds to the nearest pixel. With the centre at (500, 700) and a size of 400, at(-0.08, 0.2)
    // gives (468, 780).
    cv::Point at(double x, double y) const {
        return {static_cast<int>(std::lround(c_.x + x * s_)), static_cast<int>(std::lround(c_.y + y * s_))};
    }
    // The floor of one pixel keeps radii and thicknesses from rounding to zero when a motif is
    // small.
    int len(double v) const { return std::max(1, static_cast<int>(std::lround(v * s_))); }
    // Outline thickness grows with the motif: 5 pixels at size 400 (4.8 rounded). Small motifs get
    // the floor of 2, as at size 120, where 1.44 would round to 1.
    int ink() const { return std::max(2, len(0.012)); }

    // The fill goes first and the outline second, centred on the same edge, so half of the
    // outline's thickness lies outside r.
    void circle(double x, double y, double r, cv::Scalar fill) const {
        cv::circle(canvas_, at(x, y), len(r), fill, cv::FILLED, cv::LINE_AA);
        cv::circle(canvas_, at(x, y), len(r), kInk, ink(), cv::LINE_AA);
    }
    // rx and ry are half-axes, and angle is in degrees, turning clockwise on screen because y
    // points down.
    void ellipse(double x, double y, double rx, double ry, double angle, cv::Scalar fill) const {
        cv::ellipse(canvas_, at(x, y), {len(rx), len(ry)}, angle, 0, 360, fill, cv::FILLED, cv::LINE_AA);
        cv::ellipse(canvas_, at(x, y), {len(rx), len(ry)}, angle, 0, 360, kInk, ink(), cv::LINE_AA);
    }
    void rect(double x0, double y0, double x1, double y1, cv::Scalar fill) const {
        poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, fill);
    }
    // Corners are rounded to pixels once and used for both fill and outline, so the two match
    // exactly. The outline is closed, so callers don't repeat the first point.
    void poly(const std::vector<cv::Point2d>& pts, cv::Scalar fill) const {
        std::vector<cv::Point> p;
        for (const auto& q : pts) p.push_back(at(q.x, q.y));
        cv::fillPoly(canvas_, std::vector<std::vector<cv::Point>>{p}, fill, cv::LINE_AA);
        cv::polylines(canvas_, std::vector<std::vector<cv::Point>>{p}, true, kInk, ink(), cv::LINE_AA);
    }
    // A width of zero means the normal outline thickness, which is at least 2 pixels; a positive
    // width is a fraction of the size and may go down to 1. The line is one flat colour with no
    // ink edge, unlike the filled shapes.
    void line(double x0, double y0, double x1, double y1, double width = 0, cv::Scalar colour = kInk) const {
        cv::line(canvas_, at(x0, y0), at(x1, y1), colour, width > 0 ? len(width) : ink(), cv::LINE_AA);
    }
    // Has no outline, which suits details such as eyes that an ink edge would swallow.
    void dot(double x, double y, double r, cv::Scalar colour = kInk) const {
        cv::circle(canvas_, at(x, y), len(r), colour, cv::FILLED, cv::LINE_AA);
    }
    // Angles run from the right towards the bottom of the image, so 20 to 160 degrees is the lower
    // part of the ellipse and the mouth curves upwards at its ends.
    void smile(double x, double y, double r) const {
        cv::ellipse(canvas_, at(x, y), {len(r), len(r * 0.7)}, 0, 20, 160, kInk, ink(), cv::LINE_AA);
    }
    // Places ten corners 36 degrees apart, starting straight up and alternating between the full
    // radius and 0.45 of it. For r = 0.4 the first two offsets are (0, -0.4) and about (0.106,
    // -0.146).
    void star(double x, double y, double r, cv::Scalar fill) const {
        std::vector<cv::Point2d> pts;
        for (int i = 0; i < 10; ++i) {
            const double a = -CV_PI / 2 + i * CV_PI / 5;
            const double rr = (i % 2 == 0) ? r : r * 0.45;
            pts.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
        }
        poly(pts, fill);
    }
    // Draws only the inner divisions, not the two edges: a count of 5 gives 4 lines, and a count
    // of 1 or less gives none.
    void stripes(double x0, double y0, double x1, double y1, int count, cv::Scalar colour) const {
        for (int i = 1; i < count; ++i) {
            const double x = x0 + (x1 - x0) * i / count;
            line(x, y0, x, y1, 0.01, colour);
        }
    }

private:
    cv::Mat& canvas_;
    cv::Point2d c_;
    double s_;
};

// Every draw from the generator is a statement of its own (see PagePainter.cpp).
cv::Scalar bright(cv::RNG& rng) {
    // Colours are in BGR order. The upper bound of uniform is exclusive, so the index stays inside
    // the table; adding, removing or reordering entries changes the colours that a given seed
    // produces.
    static const cv::Scalar palette[] = {
        {60, 60, 230}, {40, 170, 250}, {60, 220, 250}, {80, 200, 90}, {200, 160, 50}, {200, 90, 60},
        {170, 70, 160}, {140, 110, 240}, {90, 210, 190}, {230, 200, 120}, {60, 120, 200}, {150, 220, 120},
    };
    return palette[rng.uniform(0, static_cast<int>(std::size(palette)))];
}

// Filled in by position from the brace lists in motifShapes, so the order of the fields matters:
// swapping two flags would still compile but would dress the characters differently. Values left
// out at the end keep the defaults given here.
struct Figure {
    cv::Scalar shirt, trousers, hair, skin{170, 200, 245};
    bool glasses = false, hat = false, tie = false, bald = false, skirt = false;
};

// A child (or the principal) in the book's simple style, about one unit tall.
void person(const Pen& p, const Figure& f) {
    // Legs come before the body, which reaches down to 0.22 or 0.24 and so hides their upper ends
    // at 0.2.
    p.line(-0.08, 0.2, -0.12, 0.48, 0.05, f.trousers);
    p.line(0.08, 0.2, 0.12, 0.48, 0.05, f.trousers);
    p.ellipse(-0.14, 0.49, 0.06, 0.03, 0, kInk);
    p.ellipse(0.14, 0.49, 0.06, 0.03, 0, kInk);
    // A skirt replaces the straight body with one that widens to 0.22 at the hem, in the shirt
    // colour; the legs below keep the trousers colour.
    if (f.skirt)
        p.poly({{-0.14, -0.12}, {0.14, -0.12}, {0.22, 0.24}, {-0.22, 0.24}}, f.shirt);
    else
        p.poly({{-0.15, -0.14}, {0.15, -0.14}, {0.13, 0.22}, {-0.13, 0.22}}, f.shirt);
    // One arm hangs and the other is raised, since a smaller y is higher up. The hands follow so
    // that they cover the arm ends.
    p.line(-0.14, -0.1, -0.3, 0.1, 0.04, f.shirt);
    p.line(0.14, -0.1, 0.3, -0.2, 0.04, f.shirt);
    p.circle(-0.31, 0.12, 0.04, f.skin);
    p.circle(0.31, -0.22, 0.04, f.skin);
    if (f.tie) p.poly({{-0.02, -0.13}, {0.02, -0.13}, {0.03, 0.05}, {0, 0.09}, {-0.03, 0.05}}, {40, 40, 200});
    p.circle(0, -0.3, 0.16, f.skin);
    // Hair overlaps the top of the head, so it must come after the head and before the eyes, whose
    // upper edge it would otherwise cover.
    if (!f.bald) p.ellipse(0, -0.4, 0.16, 0.07, 0, f.hair);
    p.dot(-0.055, -0.32, 0.018);
    p.dot(0.055, -0.32, 0.018);
    p.smile(0, -0.25, 0.06);
    // The lenses are filled and hide the eyes already drawn, so the pupils are drawn again on top.
    if (f.glasses) {
        p.ellipse(-0.06, -0.32, 0.045, 0.035, 0, {230, 240, 240});
        p.ellipse(0.06, -0.32, 0.045, 0.035, 0, {230, 240, 240});
        p.dot(-0.06, -0.32, 0.015);
        p.dot(0.06, -0.32, 0.015);
    }
    // The hat reaches up to -0.62, past the half unit above the centre: at size 400 that is 248
    // pixels.
    if (f.hat) {
        p.rect(-0.2, -0.47, 0.2, -0.43, {60, 40, 160});
        p.rect(-0.12, -0.62, 0.12, -0.47, {60, 40, 160});
    }
}

// The brim is first so that the crown stands in front of it, and the top ellipse is last so that
// it covers the crown's straight upper edge. The band takes the one random colour.
void topHat(const Pen& p, cv::RNG& rng) {
    p.ellipse(0, 0.3, 0.42, 0.08, 0, {40, 40, 40});
    p.rect(-0.26, -0.35, 0.26, 0.3, {45, 40, 40});
    p.rect(-0.26, 0.08, 0.26, 0.2, bright(rng));
    p.ellipse(0, -0.35, 0.26, 0.06, 0, {70, 60, 60});
}

// Ears are drawn first so that the head covers their lower ends; their tilts of -10 and 10 degrees
// lean them outwards.
void bunny(const Pen& p) {
    const cv::Scalar fur(235, 235, 245);
    p.ellipse(-0.1, -0.35, 0.06, 0.2, -10, fur);
    p.ellipse(0.1, -0.35, 0.06, 0.2, 10, fur);
    p.ellipse(0, 0.15, 0.22, 0.25, 0, fur);
    p.circle(0, -0.1, 0.16, fur);
    p.dot(-0.06, -0.13, 0.02);
    p.dot(0.06, -0.13, 0.02);
    p.dot(0, -0.06, 0.025, {150, 120, 240});
    p.circle(0.22, 0.3, 0.06, fur);
}

// A single draw, 0 or 1, picks the coat. Legs go before the body, which hides their tops, and the
// dark mane goes over the neck. The head extends to about 0.65 right of the centre, so the horse
// is wider than one unit.
void horse(const Pen& p, cv::RNG& rng) {
    const cv::Scalar coat = rng.uniform(0, 2) ? cv::Scalar(60, 110, 170) : cv::Scalar(230, 230, 235);
    for (double x : {-0.3, -0.15, 0.15, 0.3}) p.rect(x - 0.04, 0.05, x + 0.04, 0.45, coat);
    p.ellipse(0, 0, 0.4, 0.17, 0, coat);
    p.poly({{0.28, -0.05}, {0.38, -0.4}, {0.5, -0.35}, {0.42, 0.0}}, coat);
    p.ellipse(0.52, -0.38, 0.14, 0.07, 20, coat);
    p.poly({{0.3, -0.42}, {0.34, -0.55}, {0.4, -0.44}}, coat);
    p.dot(0.5, -0.42, 0.02);
    p.poly({{0.3, -0.38}, {0.2, -0.1}, {0.28, -0.05}, {0.38, -0.35}}, {40, 50, 90});
    p.line(-0.4, -0.02, -0.55, 0.25, 0.04, {40, 50, 90});
}

// Picks 3 to 5 tiles a side, as the upper bound is exclusive, and fits them into a square from
// -0.45 to 0.45. With n = 3 a cell is 0.3 wide, and the 0.01 inset leaves a tile of 0.28.
void tileBoard(const Pen& p, cv::RNG& rng) {
    const int n = rng.uniform(3, 6);
    const double cell = 0.9 / n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const double x = -0.45 + c * cell, y = -0.45 + r * cell;
            p.rect(x + 0.01, y + 0.01, x + cell - 0.01, y + cell - 0.01, bright(rng));
            // Drawn after the tile's colour, so each tile takes two values from the generator in a
            // fixed order.
            const int kind = rng.uniform(0, 3);
            const double cx = x + cell / 2, cy = y + cell / 2;
            if (kind == 0) p.star(cx, cy, cell * 0.3, {240, 250, 250});
            else if (kind == 1) p.circle(cx, cy, cell * 0.22, {240, 250, 250});
            else p.poly({{cx, cy - cell * 0.3}, {cx + cell * 0.28, cy + cell * 0.25}, {cx - cell * 0.28, cy + cell * 0.25}}, {240, 250, 250});
        }
}

// The middle lobe goes over the two side lobes, and the face after all three, so that no lobe
// outline crosses the eyes or mouth.
void pumpkin(const Pen& p) {
    const cv::Scalar orange(30, 130, 240);
    p.ellipse(-0.15, 0.05, 0.18, 0.3, 0, orange);
    p.ellipse(0.15, 0.05, 0.18, 0.3, 0, orange);
    p.ellipse(0, 0.05, 0.18, 0.32, 0, orange);
    p.rect(-0.04, -0.38, 0.04, -0.25, {40, 120, 60});
    p.poly({{-0.17, -0.05}, {-0.07, -0.05}, {-0.12, -0.15}}, kInk);
    p.poly({{0.17, -0.05}, {0.07, -0.05}, {0.12, -0.15}}, kInk);
    p.poly({{-0.2, 0.1}, {-0.1, 0.16}, {0, 0.1}, {0.1, 0.16}, {0.2, 0.1}, {0.12, 0.24}, {-0.12, 0.24}}, kInk);
    p.line(-0.1, 0.33, -0.18, 0.5, 0.04);
    p.line(0.1, 0.33, 0.18, 0.5, 0.04);
}

void drone(const Pen& p) {
    p.rect(-0.2, -0.06, 0.2, 0.08, {180, 180, 190});
    // The sign of x mirrors the arm and rotor. Half of 0.38 is 0.19, so each arm starts just
    // inside the body's edge at 0.2.
    for (double x : {-0.38, 0.38}) {
        p.line(x * 0.5, 0, x, -0.12, 0.03);
        p.ellipse(x, -0.14, 0.16, 0.03, 0, {120, 200, 230});
    }
    p.circle(0, 0.01, 0.05, {60, 60, 220});
    p.line(-0.12, 0.08, -0.16, 0.2);
    p.line(0.12, 0.08, 0.16, 0.2);
}

void joystick(const Pen& p, cv::RNG& rng) {
    p.circle(0, 0, 0.35, {90, 90, 100});
    p.circle(0, 0, 0.22, {150, 150, 160});
    const cv::Scalar knob = bright(rng);
    // y has its own statement so that the circle call contains only one draw, for x. The knob's
    // centre moves at most about 0.14 from the middle, and with its radius of 0.12 it stays inside
    // the base of 0.35.
    const double y = rng.uniform(-0.1, 0.1);
    p.circle(rng.uniform(-0.1, 0.1), y, 0.12, knob);
}

void balloon(const Pen& p, cv::RNG& rng) {
    // The string starts at 0.25, just inside the balloon's lower edge at 0.26, so the balloon
    // drawn next covers its upper end.
    p.line(0, 0.25, 0.05, 0.5, 0.008);
    p.ellipse(0, 0, 0.2, 0.26, 0, bright(rng));
    p.poly({{-0.03, 0.27}, {0.03, 0.27}, {0, 0.22}}, kInk);
    p.ellipse(-0.07, -0.1, 0.03, 0.06, 20, {250, 250, 250});
}

void cactus(const Pen& p) {
    const cv::Scalar green(70, 160, 60);
    p.rect(-0.25, 0.35, 0.25, 0.5, {60, 90, 200});
    p.ellipse(0, -0.02, 0.12, 0.38, 0, green);
    p.ellipse(-0.2, -0.05, 0.06, 0.16, -20, green);
    p.ellipse(0.2, -0.15, 0.06, 0.16, 20, green);
    // Six short spines step right by 0.02 and down by 0.1: the first starts at (-0.05, -0.3) and
    // the last at (0.05, 0.2).
    for (int i = 0; i < 6; ++i) p.line(-0.05 + 0.02 * i, -0.3 + 0.1 * i, 0.0 + 0.02 * i, -0.32 + 0.1 * i, 0.008);
    p.dot(-0.04, -0.2, 0.02);
    p.dot(0.04, -0.2, 0.02);
    p.smile(0, -0.12, 0.05);
}

// Builds a spiky outline from 18 points 20 degrees apart, alternating far and near radii, then
// adds four loose drops of the same colour. n must stay even, or two far points would meet where
// the outline closes.
void splat(const Pen& p, cv::RNG& rng) {
    const cv::Scalar colour = rng.uniform(0, 2) ? cv::Scalar(40, 40, 210) : cv::Scalar(40, 210, 240);
    std::vector<cv::Point2d> pts;
    const int n = 18;
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * CV_PI / n;
        // Only the chosen branch runs, so a point costs one draw whichever radius it gets.
        const double r = (i % 2 == 0) ? rng.uniform(0.3, 0.45) : rng.uniform(0.12, 0.2);
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    p.poly(pts, colour);
    for (int i = 0; i < 4; ++i) {
        const double y = rng.uniform(-0.45, 0.45);
        p.circle(rng.uniform(-0.45, 0.45), y, 0.05, colour);
    }
}

// Maps a motif to its shapes. There is no default case, so a value without a case leaves the
// canvas as it was. Motifs that take no generator look the same each time, apart from place and
// size.
void motifShapes(const Pen& p, Motif motif, cv::RNG& rng) {
    switch (motif) {
        // The three colours are shirt, trousers and hair; the skin tone and the flags keep
        // Figure's defaults.
        case Motif::Oren: person(p, {{200, 120, 40}, {120, 70, 40}, {30, 60, 110}}); break;
        // After the skin tone the flags read glasses, hat, tie, bald, skirt, so this one has a hat
        // and a skirt.
        case Motif::Mira: person(p, {{70, 60, 210}, {70, 60, 210}, {20, 20, 40}, {160, 190, 235}, false, true, false, false, true}); break;
        case Motif::Felix: person(p, {{70, 170, 70}, {140, 90, 50}, {40, 130, 200}, {170, 200, 245}, true}); break;
        case Motif::Lenore: person(p, {{170, 60, 150}, {90, 50, 60}, {30, 30, 150}, {150, 180, 220}, false, false, false, false, true}); break;
        case Motif::Wexley: person(p, {{40, 140, 240}, {90, 90, 90}, {20, 50, 80}, {120, 160, 210}, false, true}); break;
        case Motif::Dario: person(p, {{50, 220, 240}, {150, 60, 40}, {20, 30, 50}, {140, 180, 230}}); break;
        // Bald is set, so person skips the hair; the third colour must still be given because the
        // values are matched by position.
        case Motif::Barnaby: person(p, {{110, 100, 100}, {80, 70, 70}, {200, 200, 200}, {170, 195, 240}, true, false, true, true}); break;
        case Motif::Bunny: bunny(p); break;
        case Motif::TopHat: topHat(p, rng); break;
        case Motif::Horse: horse(p, rng); break;
        case Motif::Horseshoe: break;  // drawn by paintMotif: it needs a thick arc
        case Motif::Glasses:
            p.ellipse(-0.22, 0, 0.18, 0.14, 0, {230, 240, 240});
            p.ellipse(0.22, 0, 0.18, 0.14, 0, {230, 240, 240});
            p.line(-0.04, -0.02, 0.04, -0.02, 0.03);
            p.line(-0.4, -0.02, -0.48, -0.12, 0.03);
            p.line(0.4, -0.02, 0.48, -0.12, 0.03);
            break;
        case Motif::Pencil:
            p.poly({{-0.5, 0.08}, {0.3, 0.08}, {0.3, -0.08}, {-0.5, -0.08}}, {40, 200, 250});
            p.poly({{0.3, 0.08}, {0.5, 0}, {0.3, -0.08}}, {150, 200, 230});
            p.poly({{0.44, 0.025}, {0.5, 0}, {0.44, -0.025}}, kInk);
            p.rect(-0.58, -0.08, -0.5, 0.08, {150, 130, 240});
            p.line(-0.5, 0, 0.3, 0, 0.01);
            break;
        case Motif::Boomerang:
            p.poly({{-0.45, 0.2}, {0, -0.3}, {0.45, 0.2}, {0.35, 0.28}, {0, -0.12}, {-0.35, 0.28}}, {40, 110, 200});
            p.stripes(-0.3, -0.05, 0.3, 0.05, 6, {240, 240, 240});
            break;
        case Motif::TileBoard: tileBoard(p, rng); break;
        case Motif::Launcher:
            // Four rockets stand 0.24 apart, from -0.36 to 0.36. The i % 2 term lifts every second
            // star from -0.25 to -0.35 so that they don't sit in a row.
            for (int i = 0; i < 4; ++i) {
                const double x = -0.36 + i * 0.24;
                p.rect(x - 0.08, 0.1, x + 0.08, 0.45, bright(rng));
                p.poly({{x - 0.08, 0.1}, {x, -0.05}, {x + 0.08, 0.1}}, bright(rng));
                p.star(x, -0.25 - 0.1 * (i % 2), 0.08, bright(rng));
            }
            break;
        case Motif::Pumpkin: pumpkin(p); break;
        case Motif::Platform:
            // Three steps climb to the right, with centres at (-0.3, 0.3), (0, 0.05) and (0.3,
            // -0.2).
            for (int i = 0; i < 3; ++i) {
                const double x = -0.3 + i * 0.3, y = 0.3 - i * 0.25;
                p.rect(x - 0.18, y - 0.05, x + 0.18, y + 0.05, {60, 150, 90});
                p.stripes(x - 0.18, y - 0.05, x + 0.18, y + 0.05, 5, kInk);
            }
            break;
        case Motif::RanchBottle:
            p.rect(-0.12, -0.15, 0.12, 0.4, {240, 245, 245});
            p.rect(-0.06, -0.35, 0.06, -0.15, {240, 245, 245});
            p.rect(-0.07, -0.42, 0.07, -0.35, {60, 160, 60});
            p.rect(-0.12, 0.02, 0.12, 0.2, {60, 160, 60});
            p.star(0, 0.11, 0.06, {60, 230, 250});
            break;
        case Motif::Drone: drone(p); break;
        case Motif::Joystick: joystick(p, rng); break;
        case Motif::Balloon: balloon(p, rng); break;
        case Motif::Cactus: cactus(p); break;
        case Motif::Splat: splat(p, rng); break;
        case Motif::Shuttle:
            p.rect(-0.45, 0.3, 0.45, 0.36, {120, 120, 130});
            p.rect(-0.2, -0.05, 0.2, 0.22, {220, 200, 90});
            for (double x : {-0.12, 0.0, 0.12}) p.rect(x - 0.04, 0.0, x + 0.04, 0.08, {250, 240, 200});
            // The wheels span 0.22 to 0.32, bridging the cabin's floor at 0.22 and the rail's top
            // at 0.3.
            p.circle(-0.12, 0.27, 0.05, {80, 80, 80});
            p.circle(0.12, 0.27, 0.05, {80, 80, 80});
            break;
        case Motif::Ball: p.circle(0, 0, 0.22, bright(rng)); p.line(-0.22, 0, 0.22, 0); p.line(0, -0.22, 0, 0.22); break;
        case Motif::Desk:
            p.rect(-0.4, -0.1, 0.4, 0.0, {60, 120, 180});
            p.rect(-0.36, 0.0, -0.3, 0.4, {50, 90, 140});
            p.rect(0.3, 0.0, 0.36, 0.4, {50, 90, 140});
            p.rect(-0.2, -0.22, 0.0, -0.1, bright(rng));
            p.rect(0.05, -0.18, 0.25, -0.1, bright(rng));
            break;
        case Motif::Blackboard:
            p.rect(-0.5, -0.32, 0.5, 0.32, {60, 90, 50});
            for (int i = 0; i < 3; ++i) p.line(-0.4, -0.18 + 0.15 * i, 0.1 + 0.1 * i, -0.18 + 0.15 * i, 0.012, {240, 240, 240});
            p.star(0.32, -0.12, 0.1, {240, 240, 240});
            break;
        case Motif::Slide:
            p.line(-0.3, 0.45, -0.3, -0.3, 0.04, {40, 40, 200});
            p.line(-0.15, 0.45, -0.15, -0.3, 0.04, {40, 40, 200});
            for (int i = 0; i < 5; ++i) p.line(-0.3, 0.35 - 0.15 * i, -0.15, 0.35 - 0.15 * i, 0.02);
            p.poly({{-0.15, -0.3}, {-0.1, -0.3}, {0.45, 0.4}, {0.35, 0.45}}, {40, 200, 250});
            break;
        case Motif::Swing:
            p.line(-0.4, 0.45, -0.3, -0.4, 0.04, {150, 80, 60});
            p.line(0.4, 0.45, 0.3, -0.4, 0.04, {150, 80, 60});
            p.line(-0.35, -0.4, 0.35, -0.4, 0.04, {150, 80, 60});
            // Both ropes shift right by 0.05 on the way down, as does the middle of the seat, so
            // the swing looks caught in motion.
            p.line(-0.1, -0.4, -0.05, 0.2, 0.01);
            p.line(0.1, -0.4, 0.15, 0.2, 0.01);
            p.rect(-0.1, 0.2, 0.2, 0.25, bright(rng));
            break;
        case Motif::Flower:
            // Petals sit 60 degrees apart and overlap, each with its own colour. They reach
            // inwards to 0.05 from the flower's middle, so the disc of 0.08 drawn next closes the
            // gap.
            for (int i = 0; i < 6; ++i) {
                const double a = i * CV_PI / 3;
                p.circle(0.14 * std::cos(a), -0.15 + 0.14 * std::sin(a), 0.09, bright(rng));
            }
            p.circle(0, -0.15, 0.08, {40, 200, 250});
            p.line(0, -0.05, 0, 0.45, 0.03, {60, 150, 60});
            p.ellipse(0.1, 0.25, 0.1, 0.04, -30, {60, 170, 60});
            break;
        case Motif::Tree:
            p.rect(-0.07, 0.05, 0.07, 0.5, {40, 80, 130});
            p.circle(0, -0.2, 0.3, {60, 150, 60});
            p.circle(-0.2, -0.05, 0.18, {70, 170, 70});
            p.circle(0.2, -0.05, 0.18, {70, 170, 70});
            for (int i = 0; i < 5; ++i) {
                // y is drawn before x, in its own statement, to fix the order. The ranges keep the
                // centre of each fruit on the foliage circles.
                const double y = rng.uniform(-0.35, 0.0);
                p.circle(rng.uniform(-0.25, 0.25), y, 0.035, {50, 50, 220});
            }
            break;
        case Motif::Stove:
            p.rect(-0.4, -0.2, 0.4, 0.45, {200, 200, 210});
            p.rect(-0.3, 0.0, 0.3, 0.35, {80, 80, 90});
            for (double x : {-0.2, 0.2}) p.ellipse(x, -0.2, 0.12, 0.03, 0, {40, 40, 40});
            for (double x : {-0.25, -0.1, 0.05, 0.2}) p.circle(x, -0.1, 0.035, bright(rng));
            break;
        case Motif::Pot:
            // The rim goes first; the body then covers its lower half and leaves the upper half
            // showing as the far edge.
            p.ellipse(0, -0.2, 0.3, 0.06, 0, {150, 150, 160});
            p.poly({{-0.3, -0.2}, {0.3, -0.2}, {0.25, 0.25}, {-0.25, 0.25}}, bright(rng));
            p.line(-0.42, -0.12, -0.3, -0.12, 0.04);
            p.line(0.3, -0.12, 0.42, -0.12, 0.04);
            for (int i = 0; i < 3; ++i) p.line(-0.1 + 0.1 * i, -0.3, -0.05 + 0.1 * i, -0.45, 0.01);
            break;
        case Motif::PaperBird:
            p.poly({{-0.45, 0.05}, {0, -0.05}, {-0.15, -0.4}}, {230, 230, 240});
            p.poly({{0, -0.05}, {0.45, -0.15}, {0.15, 0.2}}, {200, 220, 250});
            p.poly({{-0.45, 0.05}, {0.15, 0.2}, {0, -0.05}}, {180, 200, 240});
            p.poly({{0.45, -0.15}, {0.55, -0.2}, {0.47, -0.08}}, {60, 140, 240});
            break;
        case Motif::Bookshelf:
            p.rect(-0.45, -0.45, 0.45, 0.45, {50, 90, 140});
            for (int row = 0; row < 3; ++row) {
                double x = -0.4;
                const double y0 = -0.4 + row * 0.3;
                // Fills a shelf with books of random width until the next would start at 0.35 or
                // beyond. A book is under 0.1 wide, so the last one still ends inside the case's
                // side at 0.45. The number of books, 7 to 13 a shelf, depends on the widths, and
                // so does the number of draws.
                while (x < 0.35) {
                    const double w = rng.uniform(0.05, 0.1);
                    // The cover needs its own statement because the rect call below also draws, to
                    // lower the book's top by up to 0.08.
                    const cv::Scalar cover = bright(rng);
                    p.rect(x, y0 + rng.uniform(0.0, 0.08), x + w, y0 + 0.25, cover);
                    x += w + 0.01;
                }
            }
            break;
        case Motif::BusStop:
            p.line(0, 0.5, 0, -0.35, 0.03, {100, 100, 110});
            p.circle(0, -0.4, 0.12, {40, 40, 200});
            p.rect(-0.05, -0.44, 0.05, -0.36, {250, 250, 250});
            p.rect(-0.35, 0.1, -0.08, 0.16, {60, 120, 200});
            break;
        case Motif::Bus:
            p.rect(-0.5, -0.2, 0.5, 0.25, {40, 200, 250});
            for (int i = 0; i < 4; ++i) p.rect(-0.42 + 0.22 * i, -0.12, -0.26 + 0.22 * i, 0.02, {240, 220, 180});
            p.circle(-0.3, 0.27, 0.09, {50, 50, 50});
            p.circle(0.3, 0.27, 0.09, {50, 50, 50});
            break;
        // The braces give colour a scope of its own; without them the later case labels would jump
        // past its initialisation, which C++ forbids. The colour is picked once so that body,
        // head, tail and legs match.
        case Motif::Chameleon: {
            const cv::Scalar colour = bright(rng);
            p.ellipse(0, 0, 0.35, 0.18, 0, colour);
            p.circle(0.35, -0.05, 0.13, colour);
            p.circle(0.38, -0.09, 0.05, {240, 240, 240});
            p.dot(0.39, -0.09, 0.02);
            p.circle(-0.42, 0.12, 0.1, colour);
            p.circle(-0.42, 0.12, 0.04, bright(rng));
            p.line(-0.2, 0.15, -0.25, 0.35, 0.04, colour);
            p.line(0.2, 0.15, 0.25, 0.35, 0.04, colour);
            for (int i = 0; i < 5; ++i) p.dot(-0.25 + 0.12 * i, -0.02, 0.03, bright(rng));
            break;
        }
        case Motif::Sticker:
            for (int i = 0; i < 6; ++i) {
                // Lays six stickers out as three columns by two rows; i / 3 is an integer
                // division. For i = 4 the centre is (0, 0.16).
                const double x = -0.32 + (i % 3) * 0.32, y = -0.16 + (i / 3) * 0.32;
                p.rect(x - 0.13, y - 0.13, x + 0.13, y + 0.13, {245, 245, 245});
                p.star(x, y, 0.09, bright(rng));
            }
            break;
        case Motif::Sun:
            // Twelve rays, 30 degrees apart, start at 0.25, which leaves a small gap around the
            // disc of radius 0.22.
            for (int i = 0; i < 12; ++i) {
                const double a = i * CV_PI / 6;
                p.line(0.25 * std::cos(a), 0.25 * std::sin(a), 0.42 * std::cos(a), 0.42 * std::sin(a), 0.03, {40, 200, 250});
            }
            p.circle(0, 0, 0.22, {60, 220, 250});
            p.smile(0, 0.03, 0.08);
            break;
        case Motif::Cloud:
            p.circle(-0.2, 0.05, 0.15, {250, 245, 240});
            p.circle(0.2, 0.05, 0.15, {250, 245, 240});
            // The larger middle puff is last, so it hides the parts of the side puffs' outlines
            // that fall inside it.
            p.circle(0, -0.05, 0.2, {250, 245, 240});
            break;
        case Motif::Star: p.star(0, 0, 0.4, bright(rng)); break;
        case Motif::House:
            p.rect(-0.35, -0.05, 0.35, 0.45, bright(rng));
            p.poly({{-0.45, -0.05}, {0, -0.45}, {0.45, -0.05}}, {50, 60, 180});
            p.rect(-0.08, 0.2, 0.08, 0.45, {50, 90, 140});
            p.rect(-0.28, 0.05, -0.14, 0.19, {230, 220, 160});
            p.rect(0.14, 0.05, 0.28, 0.19, {230, 220, 160});
            break;
    }
}

}  // namespace

// Changes the caller's canvas in place and advances rng by an amount that depends on the motif.
// Callers that need repeatable pictures must therefore keep the same seed and the same sequence of
// calls.
void paintMotif(cv::Mat& canvas, Motif motif, cv::Point2d centre, double size, cv::RNG& rng) {
    const Pen pen(canvas, centre, size);
    if (motif == Motif::Horseshoe) {
        // The arc sweeps 220 degrees, from 160 through 270, which is the top of the image, to 380,
        // leaving the opening at the bottom.
        cv::ellipse(canvas, pen.at(0, 0), {pen.len(0.3), pen.len(0.35)}, 0, 160, 380, {150, 150, 160}, pen.len(0.12), cv::LINE_AA);
        for (int i = 0; i < 6; ++i) {
            // Spaces six nail holes 44 degrees apart, from 160 to 160 + 44 * 5 = 380, so that the
            // first and last sit at the ends of the arc. The radii match the arc's half-axes,
            // which keeps the holes on its centre line.
            const double a = (160 + 44 * i) * CV_PI / 180;
            pen.dot(0.3 * std::cos(a), 0.35 * std::sin(a), 0.025);
        }
        return;
    }
    motifShapes(pen, motif, rng);
}

}  // namespace book
