#pragma once

#include <cstddef>
#include <vector>

#include "tracking/camera/TargetDescription.h"

namespace tracking {

// The features a page keeps in a library of many books. Every feature costs its descriptor and an
// entry in each of the index's tables, so a library keeps fewer a page than a book does: of each
// view of the page (each scale, head-on and at each slant) its strongest corners, so that the
// page stays findable at every size and angle. Slanted views keep a larger share: a slant changes
// a page's corners most, and the pages a library misses are nearly all seen at a steep slant.
class LibraryFeatureChoice {
public:
    static constexpr double kHeadOnShare = 0.2;
    static constexpr double kSlantedShare = 0.85;
    // A view keeps at least this many (all it has when it has fewer).
    static constexpr std::size_t kMinPerView = 8;

    // The features kept, by their numbers in ascending order: of each view its strongest (the
    // earlier of two as strong), its share of them rounded up.
    static std::vector<std::size_t> chosen(const std::vector<FeatureOrigin>& origins);
    // Keeps only the chosen features of a description: its points, descriptors and origins.
    static void apply(TargetDescription& target);
};

}  // namespace tracking
