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
        detector.refine(grey, *found);
        EXPECT_EQ(database()->target(found->target).name, c.target);
        EXPECT_LT(cornerError(tracking::projectCorners(found->pictureToImage, database()->target(found->target).pictureSize), seen.corners), 3.0)
            << c.target;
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
    EXPECT_FALSE(detector.detectTarget(grey, database()->indexOf("Page15")));
    const auto found = detector.detectTarget(grey, database()->indexOf("Page13"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->target, database()->indexOf("Page13"));
}

TEST(PageGeometry, TellsAPageShapedQuadFromImpossibleOnes) {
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
