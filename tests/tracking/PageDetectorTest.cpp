/*
 * Tests finding a page in a single grey image. Views with known corners are rendered from the
 * fixture's pictures, turned to grey and given to the detector, whose answer is held against the
 * target and corners they were rendered with. Both kinds of mistake are covered: pages that must
 * be found though small, slanted and blurred, and desks, flat or empty images and wrong targets
 * that must give nothing. The last test needs no image and checks the shape rule for four corners
 * alone.
 */
#include <vector>

#include <opencv2/imgproc.hpp>

#include "tests/tracking/CameraFixture.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageGeometry.h"

namespace {

using tracking::PageDetector;
using tracking::CameraShot;

class PageDetectorTest : public CameraFixture {};

struct ViewCase {
    const char* target;
    double fill, tilt, direction, roll;
};

TEST_F(PageDetectorTest, RecognisesTheRightPageAndFindsItsCorners) {
    const ViewCase cases[] = {
        {"FrontCover", 0.9, 0, 0, 0},     {"Page05", 0.8, 25, 40, 10},   {"Page09", 0.7, 40, 200, -15},
        {"BiopicPage", 0.95, 15, 100, 5}, {"Page31", 0.75, 45, 300, 20}, {"StickerPage", 0.85, 30, 150, -25},
        {"WrongBookGlassRiddle", 0.8, 20, 0, 0},
    };
    auto r = renderer();
    PageDetector detector(database());
    cv::RNG rng(5);
    for (const ViewCase& c : cases) {
        const int index = database()->indexOf(c.target);
        ASSERT_GE(index, 0) << c.target;
        const auto seen = r.render(index, view(c.fill, c.tilt, c.direction, c.roll), rng);
        cv::Mat grey;
        cv::cvtColor(seen.image, grey, cv::COLOR_BGR2GRAY);
        auto found = detector.detect(grey);
        ASSERT_TRUE(found) << c.target;
        // detect() gives the target and a first pose; refine() then adjusts that pose in place
        // from the same image, and the corner bound of 3 pixels applies to the result.
        detector.refine(grey, *found);
        EXPECT_EQ(database()->target(found->target).name, c.target);
        EXPECT_LT(cornerError(tracking::projectCorners(found->pictureToImage, database()->target(found->target).pictureSize), seen.corners), 3.0)
            << c.target;
    }
}

// Views a phone held far off and at a slant gives: the page small in the image and blurred, so
// that the feature index finds only a handful of its corners.
struct HardView {
    const char* target;
    double fill, tilt, direction, roll, blur, motion, gain;
};
const HardView kHardViews[] = {
    {"Page21", 0.42, 42, 108, -18, 1.5, 4.3, 0.57},  {"Page17", 0.36, 48, 250, 30, 0, 5.3, 0.81},
    {"Page09", 0.53, 44, 107, -28, 1.1, 6.5, 0.77},  {"Page31", 0.44, 46, 234, 3, 1.4, 6.1, 0.99},
    {"StickerPage", 0.33, 47, 155, -16, 0, 3.3, 0.95}, {"Page03", 0.32, 43, 224, 15, 1.6, 5.6, 0.82},
    {"Page15", 0.31, 47, 80, -28, 1.2, 4.1, 0.56},   {"Page23", 0.35, 38, 87, -27, 0.7, 5.0, 0.6},
};

struct SeenPage {
    int target;
    cv::Mat grey;
};

// The hard views in 640 x 480, as the camera of a phone takes them.
std::vector<SeenPage> renderHardViews(const tracking::TargetDatabase& database, const tracking::PageViewRenderer& r) {
    // One generator runs through the whole table, so a row added in the middle can change the
    // noise of the rows after it.
    cv::RNG rng(8);
    std::vector<SeenPage> seen;
    for (const HardView& v : kHardViews) {
        CameraShot s;
        s.imageSize = {640, 480};
        s.fill = v.fill;
        s.tiltDegrees = v.tilt;
        s.tiltDirectionDegrees = v.direction;
        s.rollDegrees = v.roll;
        s.blurSigma = v.blur;
        s.motionBlur = v.motion;
        s.motionAngleDegrees = 60;
        s.noise = 4;
        s.gain = v.gain;
        SeenPage page{database.indexOf(v.target), {}};
        // A fatal ASSERT needs a function returning void, so this one only records the failure and
        // goes on.
        EXPECT_GE(page.target, 0) << v.target;
        cv::cvtColor(r.render(page.target, s, rng).image, page.grey, cv::COLOR_BGR2GRAY);
        seen.push_back(page);
    }
    return seen;
}

TEST_F(PageDetectorTest, FindsSmallSlantedBlurredPages) {
    PageDetector detector(database());
    for (const SeenPage& page : renderHardViews(*database(), renderer())) {
        const auto found = detector.detect(page.grey);
        ASSERT_TRUE(found) << database()->target(page.target).name;
        EXPECT_EQ(found->target, page.target) << database()->target(page.target).name;
    }
}

// Asked for the wrong page, the detector gets a few chance matches of it and a guess of where it
// lies; comparing the picture with the image refuses the guess.
TEST_F(PageDetectorTest, RefusesAWeakFitOfTheWrongPage) {
    PageDetector detector(database());
    // Each image is tried as every target but its own, on the same hard views that the test above
    // must recognise, so a looser acceptance that helps there shows up here.
    for (const SeenPage& page : renderHardViews(*database(), renderer()))
        for (int other = 0; other < database()->size(); ++other) {
            if (other == page.target) continue;
            EXPECT_FALSE(detector.detectTarget(page.grey, other))
                << database()->target(page.target).name << " as " << database()->target(other).name;
        }
}

TEST_F(PageDetectorTest, ReportsNothingWithoutAPage) {
    auto r = renderer();
    PageDetector detector(database());
    cv::RNG rng(11);
    for (int i = 0; i < 12; ++i) {
        const auto desk = r.render(-1, CameraShot::random(rng, {320, 240}), rng);
        cv::Mat grey;
        cv::cvtColor(desk.image, grey, cv::COLOR_BGR2GRAY);
        EXPECT_FALSE(detector.detect(grey)) << "desk view " << i;
    }
    // A flat grey image has no corners to match, and an empty one no pixels; both must end in an
    // empty result, not an exception.
    EXPECT_FALSE(detector.detect(cv::Mat(240, 320, CV_8U, cv::Scalar(128))));
    EXPECT_FALSE(detector.detect(cv::Mat()));
}

TEST_F(PageDetectorTest, LooksOnlyForTheTargetItIsAskedFor) {
    auto r = renderer();
    PageDetector detector(database());
    cv::RNG rng(2);
    const auto seen = r.render(database()->indexOf("Page13"), view(0.85, 10), rng);
    cv::Mat grey;
    cv::cvtColor(seen.image, grey, cv::COLOR_BGR2GRAY);
    // Asking for the right page in the same image afterwards shows that the refusal came from the
    // target and not from an unreadable view.
    EXPECT_FALSE(detector.detectTarget(grey, database()->indexOf("Page15")));
    const auto found = detector.detectTarget(grey, database()->indexOf("Page13"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->target, database()->indexOf("Page13"));
}

TEST(PageGeometry, TellsAPageShapedQuadFromImpossibleOnes) {
    // Corners go clockwise from the top left. The mirror image swaps left and right and so runs
    // the other way round, the bow tie's sides cross, the speck is 3 x 4 pixels, and the needle's
    // top side is 1 pixel long against 120 at the bottom, while the accepted perspective case has
    // 80 against 160.
    const cv::Size image(320, 240);
    struct Case {
        const char* what;
        tracking::PageCorners corners;
        bool plausible;
    } cases[] = {
        {"upright page", {{{100, 20}, {220, 20}, {220, 200}, {100, 200}}}, true},
        {"page in perspective", {{{120, 30}, {200, 30}, {240, 210}, {80, 210}}}, true},
        {"mirror image", {{{220, 20}, {100, 20}, {100, 200}, {220, 200}}}, false},
        {"bow tie", {{{100, 20}, {220, 200}, {220, 20}, {100, 200}}}, false},
        {"speck", {{{100, 100}, {103, 100}, {103, 104}, {100, 104}}}, false},
        {"needle", {{{100, 20}, {101, 20}, {220, 200}, {100, 200}}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(tracking::plausiblePage(c.corners, image), c.plausible) << c.what;
}

}  // namespace
