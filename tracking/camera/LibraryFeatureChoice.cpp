/*
 * Thins a page's features view by view, a view being one pair of scale and slant. chosen groups
 * the feature numbers by view and keeps the strongest of each; apply then copies the points,
 * origins and descriptor rows with those numbers, so that the three stay in step.
 */
#include "tracking/camera/LibraryFeatureChoice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tracking {

std::vector<std::size_t> LibraryFeatureChoice::chosen(const std::vector<FeatureOrigin>& origins) {
    std::map<std::pair<int, int>, std::vector<std::size_t>> views;
    for (std::size_t i = 0; i < origins.size(); ++i) views[{origins[i].scale, origins[i].slant}].push_back(i);
    std::vector<std::size_t> kept;
    for (auto& [view, features] : views) {
        const double share = view.second == 0 ? kHeadOnShare : kSlantedShare;
        // Of 52 head-on features 11 stay (10.4 rounded up), of 33 the minimum of 8 instead of 7,
        // and of 5 all 5.
        const std::size_t keep = std::min(
            features.size(), std::max(kMinPerView, static_cast<std::size_t>(std::ceil(share * double(features.size())))));
        std::stable_sort(features.begin(), features.end(),
                         [&](std::size_t a, std::size_t b) { return origins[a].strength > origins[b].strength; });
        kept.insert(kept.end(), features.begin(), features.begin() + static_cast<std::ptrdiff_t>(keep));
    }
    // The numbers were gathered view by view; sorting brings back the description's own order.
    std::sort(kept.begin(), kept.end());
    return kept;
}

void LibraryFeatureChoice::apply(TargetDescription& target) {
    CV_Assert(target.featureOrigins.size() == target.featurePoints.size() &&
              target.descriptors.rows == static_cast<int>(target.featurePoints.size()));
    const std::vector<std::size_t> kept = chosen(target.featureOrigins);
    std::vector<cv::Point2f> points;
    std::vector<FeatureOrigin> origins;
    // A new matrix, so others sharing the old descriptors' data see no change.
    cv::Mat descriptors(static_cast<int>(kept.size()), target.descriptors.cols, target.descriptors.type());
    points.reserve(kept.size());
    origins.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        points.push_back(target.featurePoints[kept[k]]);
        origins.push_back(target.featureOrigins[kept[k]]);
        target.descriptors.row(static_cast<int>(kept[k])).copyTo(descriptors.row(static_cast<int>(k)));
    }
    target.featurePoints = std::move(points);
    target.featureOrigins = std::move(origins);
    target.descriptors = descriptors;
}

}  // namespace tracking
