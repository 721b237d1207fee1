// What a library of many books does differently from the book: its pages keep their best
// features only, and its large index passes over entries whose checks rule them out.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "tracking/camera/FeatureIndex.h"
#include "tracking/camera/LibraryFeatureChoice.h"
#include "tracking/camera/TargetDatabase.h"

namespace {

using tracking::FeatureOrigin;
using tracking::LibraryFeatureChoice;

using View = std::pair<int, int>;  // scale, slant

std::map<View, std::vector<std::size_t>> byView(const std::vector<FeatureOrigin>& origins,
                                                const std::vector<std::size_t>& which) {
    std::map<View, std::vector<std::size_t>> views;
    for (const std::size_t i : which) views[{origins[i].scale, origins[i].slant}].push_back(i);
    return views;
}

std::vector<std::size_t> all(std::size_t n) {
    std::vector<std::size_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = i;
    return v;
}

TEST(LibraryFeatureChoiceTest, KeepsEachViewsStrongestByItsShare) {
    // Views of 40 head-on, 40 slanted and 5 slanted features, interleaved, with strengths that
    // tie in places.
    std::vector<FeatureOrigin> origins;
    for (int i = 0; i < 40; ++i) {
        origins.push_back({0, 0, static_cast<std::uint8_t>(100 + (i * 7) % 40)});
        origins.push_back({2, 3, static_cast<std::uint8_t>(30 + i / 2)});
        if (i < 5) origins.push_back({6, 1, static_cast<std::uint8_t>(20 + i)});
    }
    const std::vector<std::size_t> kept = LibraryFeatureChoice::chosen(origins);
    ASSERT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(std::set<std::size_t>(kept.begin(), kept.end()).size(), kept.size());

    const auto keptByView = byView(origins, kept);
    const struct {
        View view;
        std::size_t kept;
    } cases[] = {
        {{0, 0}, 8},   // a fifth of 40 is 8, as many as any view keeps
        {{2, 3}, 34},  // 0.85 of 40, rounded up
        {{6, 1}, 5},   // fewer than a view keeps at least: all of them
    };
    const auto everyFeature = byView(origins, all(origins.size()));
    for (const auto& c : cases) {
        const std::vector<std::size_t>& inView = keptByView.at(c.view);
        EXPECT_EQ(inView.size(), c.kept) << c.view.first << "," << c.view.second;
        // None dropped is stronger than one kept, and of two as strong the earlier is kept.
        for (const std::size_t dropped : everyFeature.at(c.view)) {
            if (std::binary_search(inView.begin(), inView.end(), dropped)) continue;
            for (const std::size_t k : inView) {
                EXPECT_GE(origins[k].strength, origins[dropped].strength);
                if (origins[k].strength == origins[dropped].strength) {
                    EXPECT_LT(k, dropped);
                }
            }
        }
    }
}

// On a real page: every view the page was described on keeps some features, the description
// stays aligned (each point with its own descriptor and origin), and the page loses over a third
// of its features.
TEST(LibraryFeatureChoiceTest, APageKeepsItsFeaturesAtEveryScaleAndSlant) {
    const tracking::TargetDescription whole =
        tracking::describeTarget({"Page05", book::paintPage(*book::findPage("Page05"), {500, 700})});
    ASSERT_EQ(whole.featureOrigins.size(), whole.featurePoints.size());
    tracking::TargetDescription library = whole;
    LibraryFeatureChoice::apply(library);

    const auto viewsBefore = byView(whole.featureOrigins, all(whole.featureOrigins.size()));
    const auto viewsAfter = byView(library.featureOrigins, all(library.featureOrigins.size()));
    EXPECT_EQ(viewsBefore.size(), 35u) << "seven scales, head-on and at four slants";
    for (const auto& [view, features] : viewsBefore) {
        ASSERT_TRUE(viewsAfter.count(view)) << view.first << "," << view.second;
        EXPECT_GE(viewsAfter.at(view).size(), std::min(features.size(), LibraryFeatureChoice::kMinPerView));
    }
    EXPECT_LT(library.featurePoints.size() * 3, whole.featurePoints.size() * 2);
    EXPECT_GT(library.featurePoints.size() * 2, whole.featurePoints.size());

    ASSERT_EQ(library.descriptors.rows, static_cast<int>(library.featurePoints.size()));
    ASSERT_EQ(library.featureOrigins.size(), library.featurePoints.size());
    const std::vector<std::size_t> kept = LibraryFeatureChoice::chosen(whole.featureOrigins);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(library.featurePoints[k], whole.featurePoints[kept[k]]);
        EXPECT_EQ(library.featureOrigins[k], whole.featureOrigins[kept[k]]);
        EXPECT_EQ(cv::norm(library.descriptors.row(static_cast<int>(k)), whole.descriptors.row(static_cast<int>(kept[k])),
                           cv::NORM_HAMMING),
                  0.0);
    }
}

// An index large enough for its entries to carry checks finds what looking at every descriptor
// finds for queries near one of them, in targets of every size (none at all among them), and
// nothing for queries far from all.
TEST(LibraryIndexTest, ALargeIndexFindsNearDescriptorsInTheRightTarget) {
    const std::vector<int> sizes = {70000, 0, 90000, 1, 110000};
    cv::RNG rng(5);
    std::vector<cv::Mat> descriptors;
    std::vector<std::vector<cv::Point2f>> pointsOf;
    for (const int n : sizes) {
        cv::Mat d(n, 32, CV_8U);
        if (n > 0) rng.fill(d, cv::RNG::UNIFORM, 0, 256);
        descriptors.push_back(d);
        std::vector<cv::Point2f> p(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = {float(i % 1000), float(i / 1000)};
        pointsOf.push_back(std::move(p));
    }
    std::vector<std::span<const cv::Point2f>> points(pointsOf.begin(), pointsOf.end());
    tracking::FeatureIndex index;
    index.build(descriptors, points);
    ASSERT_EQ(index.size(), 270001u);

    // From each target with features, entries with a few bits changed; then random ones.
    struct Expected {
        int target, feature;
    };
    std::vector<Expected> expected;
    cv::Mat queries(0, 32, CV_8U);
    for (int t = 0; t < static_cast<int>(sizes.size()); ++t)
        for (int k = 0; k < 100 && k < sizes[static_cast<std::size_t>(t)]; ++k) {
            // Each target's last feature among them: the index's last entry uses every bit of its number.
            const int n = sizes[static_cast<std::size_t>(t)];
            const int feature = k < 10 ? n - 1 - k : rng.uniform(0, n);
            cv::Mat q = descriptors[static_cast<std::size_t>(t)].row(feature).clone();
            for (int flip = 0; flip < 6; ++flip) {
                const int bit = rng.uniform(0, 256);
                q.at<std::uint8_t>(0, bit / 8) ^= static_cast<std::uint8_t>(1u << (bit % 8));
            }
            queries.push_back(q);
            expected.push_back({t, feature});
        }
    const int near = queries.rows;
    cv::Mat far(100, 32, CV_8U);
    rng.fill(far, cv::RNG::UNIFORM, 0, 256);
    queries.push_back(far);

    std::vector<tracking::FeatureIndex::Match> matches;
    index.match(queries, 64, 0.8f, matches);
    int found = 0;
    for (const auto& m : matches) {
        ASSERT_LT(m.query, near) << "a random descriptor is near none";
        const Expected& e = expected[static_cast<std::size_t>(m.query)];
        EXPECT_EQ(m.target, e.target);
        EXPECT_EQ(m.feature, e.feature);
        EXPECT_LE(m.distance, 6);
        ++found;
    }
    // Six changed bits leave most of the twelve keys whole, and a check rules out so near a
    // descriptor only rarely: every one is found.
    EXPECT_EQ(found, near);
}

}  // namespace
