#include <vector>

#include "tests/tracking/CameraFixture.h"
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
            const bool onPage = i >= deskBefore && i < deskBefore + pageFrames;
            const double t = i - deskBefore;
            CameraShot s = view(0.8 - 0.004 * t, 12 + 0.5 * t, 40 + t, 0.6 * t);
            s.shift = {0.4 * std::sin(0.1 * t), 0.3 * std::cos(0.13 * t)};
            const auto seen = r.render(onPage ? page : -1, s, rng);
            const auto& report = tracker.process(seen.image);
            states.push_back(report.state);
            if (onPage && worstCornerError && report.corners && report.state == TrackingState::Tracked)
                *worstCornerError = std::max(*worstCornerError, cornerError(*report.corners, seen.corners));
        }
        return states;
    }

    // The states with repeats removed: the changes a page handler would see.
    static std::vector<TrackingState> changes(const std::vector<TrackingState>& states) {
        std::vector<TrackingState> out;
        for (TrackingState s : states)
            if (out.empty() || out.back() != s) out.push_back(s);
        return out;
    }
};

TEST_F(PageTrackerTest, PageComingIntoViewIsDetectedThenTrackedAndGoneWhenItLeaves) {
    PageTrackerSettings settings;
    settings.extendedFrames = 3;
    PageTracker tracker(database(), settings);
    const int page = database()->indexOf("Page27");
    double worst = 0;
    const auto states = run(tracker, page, 3, 30, 6, &worst);
    using S = TrackingState;
    EXPECT_EQ(changes(states), (std::vector<S>{S::NoPose, S::Detected, S::Tracked, S::ExtendedTracked, S::NoPose}));
    EXPECT_EQ(states[3], S::Detected);
    EXPECT_EQ(states[4], S::Tracked);
    EXPECT_EQ(tracker.report().target, -1);
    EXPECT_LT(worst, 4.0);
}

TEST_F(PageTrackerTest, WithoutExtendedTrackingAPageGoesFromTrackedStraightToNoPose) {
    PageTrackerSettings settings;
    settings.extendedFrames = 3;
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
    for (int i = 0; i < 3; ++i) tracker.process(r.render(first, view(0.8, 10), rng).image);
    ASSERT_EQ(tracker.report().target, first);
    // The follower cannot follow a page swap; the search that follows finds the new page.
    bool swapped = false;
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

TEST_F(PageTrackerTest, ImagesChangingSizeMidWayAreSearchedAfresh) {
    PageTracker tracker(database());
    auto r = renderer();
    cv::RNG rng(6);
    const int page = database()->indexOf("Page19");
    tracker.process(r.render(page, view(0.8, 10), rng).image);
    ASSERT_EQ(tracker.report().state, TrackingState::Detected);
    CameraShot larger = view(0.8, 10);
    larger.imageSize = {400, 300};
    bool foundAgain = false;
    for (int i = 0; i < 4 && !foundAgain; ++i) {
        const auto seen = r.render(page, larger, rng);
        const auto& report = tracker.process(seen.image);
        foundAgain = report.target == page && report.state == TrackingState::Tracked && cornerError(*report.corners, seen.corners) < 3;
    }
    EXPECT_TRUE(foundAgain);
}

}  // namespace
