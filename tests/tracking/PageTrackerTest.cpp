/*
 * Checks how the page tracker finds a page, follows it from image to image and lets it go, and the
 * follower's derivatives against OpenCV's own. The tracker tests render a sequence of images, pass
 * them one by one to process, and read the report's state, target and corners after each. A
 * tracker carries its state from one image to the next, so the order of the calls is part of each
 * test. Two tests work on pairs of pages with nearly the same layout, which are the easiest to
 * confuse.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "tests/tracking/CameraFixture.h"
#include "tracking/camera/PageFollower.h"
#include "tracking/camera/PageGeometry.h"
#include "tracking/camera/PageTracker.h"

namespace {

using tracking::PageTracker;
using tracking::PageTrackerSettings;
using tracking::TrackingState;
using tracking::CameraShot;

class PageTrackerTest : public CameraFixture {
protected:
    // Desk, then a page coming into view and moving slowly, then desk again.
    std::vector<TrackingState> run(PageTracker& tracker, int page, int deskBefore, int pageFrames, int deskAfter,
                                   double* worstCornerError = nullptr) {
        auto r = renderer();
        cv::RNG rng(9);
        std::vector<TrackingState> states;
        for (int i = 0; i < deskBefore + pageFrames + deskAfter; ++i) {
            // With 3 desk and 30 page images the page is shown for i from 3 to 32.
            const bool onPage = i >= deskBefore && i < deskBefore + pageFrames;
            // Counts from the first page image, so it is 0 there and negative on the desk images
            // before it.
            const double t = i - deskBefore;
            // Each step is small enough to be followed without a new search. Over 30 page images
            // the first argument goes from 0.8 to 0.684 and the second from 12 to 26.5.
            CameraShot s = view(0.8 - 0.004 * t, 12 + 0.5 * t, 40 + t, 0.6 * t);
            s.shift = {0.4 * std::sin(0.1 * t), 0.3 * std::cos(0.13 * t)};
            const auto seen = r.render(onPage ? page : -1, s, rng);
            const auto& report = tracker.process(seen.image);
            states.push_back(report.state);
            // Corners are judged only while the page is tracked; the image it is first detected on
            // does not count. The caller sets the starting value, and the largest error is kept.
            if (onPage && worstCornerError && report.corners && report.state == TrackingState::Tracked)
                *worstCornerError = std::max(*worstCornerError, cornerError(*report.corners, seen.corners));
        }
        return states;
    }

    // The states with repeats removed: the changes a page handler would see.
    static std::vector<TrackingState> changes(const std::vector<TrackingState>& states) {
        std::vector<TrackingState> out;
        // NoPose, NoPose, Detected, Tracked, Tracked becomes NoPose, Detected, Tracked. A state
        // that returns later is listed again, as only neighbours are compared.
        for (TrackingState s : states)
            if (out.empty() || out.back() != s) out.push_back(s);
        return out;
    }
};

TEST_F(PageTrackerTest, PageComingIntoViewIsDetectedThenTrackedAndGoneWhenItLeaves) {
    PageTrackerSettings settings;
    // Must stay below the 6 desk images at the end of the run, or the tracker would still be
    // extending when it stops and the last NoPose would not come.
    settings.extendedFrames = 3;
    PageTracker tracker(database(), settings);
    const int page = database()->indexOf("Page27");
    double worst = 0;
    const auto states = run(tracker, page, 3, 30, 6, &worst);
    using S = TrackingState;
    EXPECT_EQ(changes(states), (std::vector<S>{S::NoPose, S::Detected, S::Tracked, S::ExtendedTracked, S::NoPose}));
    // Images 0 to 2 are desk, so the page must be found on the very first image that shows it and
    // followed from the next.
    EXPECT_EQ(states[3], S::Detected);
    EXPECT_EQ(states[4], S::Tracked);
    EXPECT_EQ(tracker.report().target, -1);
    EXPECT_LT(worst, 4.0);
}

// The figures a run reports come from these: a desk image is a search that found nothing, the
// image a page is found on a search that found it (its search part of the whole), the next one a
// follow without any search.
TEST_F(PageTrackerTest, TimesTellASearchAFindAndAFollowApart) {
    PageTracker tracker(database());
    auto r = renderer();
    cv::RNG rng(5);
    const int page = database()->indexOf("Page05");
    struct Expected {
        int shown;
        bool following, searched, found;
    };
    // The order matters: the third image can be followed only because the second found the page,
    // and the second must search because the desk left nothing to follow.
    for (const Expected& e : {Expected{-1, false, true, false}, Expected{page, false, true, true},
                              Expected{page, true, false, true}}) {
        tracker.process(r.render(e.shown, view(0.8, 10), rng).image);
        const tracking::PageTrackerTimes& times = tracker.times();
        SCOPED_TRACE(e.shown);
        EXPECT_EQ(times.following, e.following);
        EXPECT_EQ(times.searched, e.searched);
        EXPECT_EQ(times.found, e.found);
        EXPECT_LE(times.searchSeconds, times.seconds);
        if (!e.searched) {
            EXPECT_EQ(times.searchSeconds, 0);
        }
    }
    // The last image had found set, so this shows that reset clears the times as well.
    tracker.reset();
    EXPECT_FALSE(tracker.times().found);
}

TEST_F(PageTrackerTest, WithoutExtendedTrackingAPageGoesFromTrackedStraightToNoPose) {
    PageTrackerSettings settings;
    settings.extendedFrames = 3;
    // extendedFrames stays at 3, so it is this switch alone that keeps ExtendedTracked out of the
    // reported states.
    settings.reportExtendedTracking = false;
    PageTracker tracker(database(), settings);
    const auto states = run(tracker, database()->indexOf("Page41"), 2, 15, 6);
    using S = TrackingState;
    EXPECT_EQ(changes(states), (std::vector<S>{S::NoPose, S::Detected, S::Tracked, S::NoPose}));
}

TEST_F(PageTrackerTest, TellsWhichPageWasLostWhenAnotherTakesItsPlace) {
    PageTracker tracker(database());
    auto r = renderer();
    cv::RNG rng(4);
    const int first = database()->indexOf("Page03"), second = database()->indexOf("Page45");
    // Three images of the first page, so that it is being followed, not just found, when the
    // second takes its place.
    for (int i = 0; i < 3; ++i) tracker.process(r.render(first, view(0.8, 10), rng).image);
    ASSERT_EQ(tracker.report().target, first);
    // The follower cannot follow a page swap; the search that follows finds the new page.
    bool swapped = false;
    // Noticing the swap may take some images, and 14 are allowed. The loop ends on the first
    // report of the new page, because Detected and lostTarget are expected on that one.
    for (int i = 0; i < 14 && !swapped; ++i) {
        const auto& report = tracker.process(r.render(second, view(0.8, 10), rng).image);
        if (report.target == second) {
            swapped = true;
            EXPECT_EQ(report.state, TrackingState::Detected);
            EXPECT_EQ(report.lostTarget, first);
        }
    }
    EXPECT_TRUE(swapped);
}

// Pages whose pictures share the most of their layout (the picture comparison rates each pair
// above 0.8 at the true pose).
struct LookAlikes {
    const char* first;
    const char* second;
};
// Each name is looked up in the database, so it must be the name of a target there.
constexpr LookAlikes kLookAlikes[] = {{"StickerPage", "Page19"}, {"Page49", "Page37"}, {"Page21", "WrongBookGlassRiddle"}};

TEST_F(PageTrackerTest, CornerAgreementTellsAPageFromOneSharingItsLayout) {
    auto r = renderer();
    cv::RNG rng(12);
    CameraShot s = view(0.75, 15);
    s.imageSize = {640, 480};
    for (const LookAlikes& pair : kLookAlikes) {
        const int shown = database()->indexOf(pair.first), other = database()->indexOf(pair.second);
        const auto seen = r.render(shown, s, rng);
        cv::Mat grey;
        cv::cvtColor(seen.image, grey, cv::COLOR_BGR2GRAY);
        // Lays a target's picture over the image at the pose of the page really shown, and returns
        // the part of the tried points that agree.
        const auto share = [&](int target) {
            const tracking::TargetDescription& t = database()->target(target);
            const cv::Size a = t.pictureSize, b = database()->target(shown).pictureSize;
            // Scales the target's picture onto the shown one, as their sizes may differ. In the
            // product below it is applied first, then pictureToImage takes the result into the
            // image; pictures of equal size make it the identity.
            const cv::Matx33d onShown(double(b.width) / a.width, 0, 0, 0, double(b.height) / a.height, 0, 0, 0, 1);
            const tracking::CornerAgreement c =
                tracking::cornerAgreement(grey, t.working, t.workingScale, t.followPoints, seen.pictureToImage * onShown);
            // A share from a handful of points would say little. The test goes on if this fails,
            // so the division below still needs its guard against zero.
            EXPECT_GE(c.tried, 40) << pair.first;
            return double(c.agreeing) / std::max(1, c.tried);
        };
        // The gap between 0.8 and 0.5 is what lets a threshold between them tell the two pages
        // apart.
        EXPECT_GT(share(shown), 0.8) << pair.first;
        EXPECT_LT(share(other), 0.5) << pair.second << " laid over " << pair.first;
    }
}

// Under a still camera the follower keeps following the new page's own texture after a swap;
// the check of the followed page against its picture must not let a look-alike through.
TEST_F(PageTrackerTest, NoticesALookAlikeSwappedUnderAStillCamera) {
    auto r = renderer();
    cv::RNG rng(13);
    CameraShot s = view(0.75, 15);
    s.imageSize = {640, 480};
    for (const LookAlikes& pair : kLookAlikes)
        for (const auto& [before, after] : {std::pair{pair.first, pair.second}, std::pair{pair.second, pair.first}}) {
            // A new tracker for each order of each pair, so nothing found in one swap helps or
            // hinders the next: three pairs both ways make six swaps.
            PageTracker tracker(database());
            const int first = database()->indexOf(before), second = database()->indexOf(after);
            // The same shot is used before and after the swap, so nothing but the page changes and
            // no movement gives the swap away.
            for (int i = 0; i < 3; ++i) tracker.process(r.render(first, s, rng).image);
            ASSERT_EQ(tracker.report().target, first) << before;
            bool swapped = false;
            for (int i = 0; i < 14 && !swapped; ++i) swapped = tracker.process(r.render(second, s, rng).image).target == second;
            EXPECT_TRUE(swapped) << before << " swapped for " << after;
        }
}

TEST_F(PageTrackerTest, ImagesChangingSizeMidWayAreSearchedAfresh) {
    PageTracker tracker(database());
    auto r = renderer();
    cv::RNG rng(6);
    const int page = database()->indexOf("Page19");
    // One image is enough to find the page; the size then changes while the tracker holds a page
    // to follow.
    tracker.process(r.render(page, view(0.8, 10), rng).image);
    ASSERT_EQ(tracker.report().state, TrackingState::Detected);
    CameraShot larger = view(0.8, 10);
    larger.imageSize = {400, 300};
    bool foundAgain = false;
    for (int i = 0; i < 4 && !foundAgain; ++i) {
        const auto seen = r.render(page, larger, rng);
        const auto& report = tracker.process(seen.image);
        // Tracked, not just Detected, so the page must have been found at the new size and then
        // followed in it. Target and state are tested before the corners are dereferenced, and the
        // true corners are in the new image's pixels.
        foundAgain = report.target == page && report.state == TrackingState::Tracked && cornerError(*report.corners, seen.corners) < 3;
    }
    EXPECT_TRUE(foundAgain);
}

// The follower computes the optical flow's derivatives itself, only where the flow reads them;
// they must be the flow's own to the last bit, at the edges too.
TEST(PageFollower, DerivativesAreTheOpticalFlowsOwn) {
    cv::Mat image(37, 45, CV_8UC1);  // sizes off the vector step
    cv::RNG(5).fill(image, cv::RNG::UNIFORM, 0, 256);
    std::vector<cv::Mat> pyramid;
    // With no further levels and derivatives asked for, the pyramid holds two entries: the image
    // at 0 and its derivatives at 1, with x and y as two 16-bit channels.
    cv::buildOpticalFlowPyramid(image, pyramid, cv::Size(11, 11), 0, true);
    const cv::Mat& expected = pyramid.at(1);
    struct Case {
        const char* what;
        cv::Rect area;
    };
    // The tile at (29, 21) ends exactly at 45 by 37, so its last row and column are the image's
    // border, where the derivatives depend on how the edge is extended.
    const Case cases[] = {{"the whole image", {0, 0, 45, 37}},
                          {"the top-left tile", {0, 0, 16, 16}},
                          {"the bottom-right tile", {29, 21, 16, 16}},
                          {"inside, a vector step and a tail", {3, 5, 19, 7}},
                          {"the last pixel", {44, 36, 1, 1}}};
    for (const Case& c : cases) {
        // Covers the whole image and starts at zero, so that anything written beyond the area can
        // be seen afterwards.
        cv::Mat derivative(image.size(), CV_16SC2, cv::Scalar::all(0));
        tracking::PageFollower::flowDerivatives(image, c.area, derivative);
        cv::Mat difference;
        cv::absdiff(derivative(c.area), expected(c.area), difference);
        // countNonZero takes one channel only, so the two channels are laid out as one before
        // counting.
        EXPECT_EQ(cv::countNonZero(difference.reshape(1)), 0) << c.what;
        // Clears what was allowed to be written; whatever is not zero after this lies outside the
        // area.
        derivative(c.area).setTo(cv::Scalar::all(0));
        EXPECT_EQ(cv::countNonZero(derivative.reshape(1)), 0) << c.what << ": written outside the area";
    }
}

}  // namespace
