#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "engine/frontend/PixelImage.h"

namespace engine::testing {

// How far two pictures of one size are apart: the mean difference of a colour channel (0..255)
// and the share of pixels where some channel is off by more than `offBy` levels.
struct PictureDifference {
    double meanLevels = 0;
    double shareOff = 0;
    int worst = 0;
};

inline PictureDifference differenceOf(const PixelImage& a, const PixelImage& b, int offBy = 24) {
    PictureDifference d;
    if (a.width != b.width || a.height != b.height || a.empty()) return {255, 1, 255};
    long long sum = 0, off = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Rgba8 p = a.at(x, y), q = b.at(x, y);
            const int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
            sum += dr + dg + db;
            const int most = std::max({dr, dg, db});
            off += most > offBy;
            d.worst = std::max(d.worst, most);
        }
    const double pixels = static_cast<double>(a.width) * a.height;
    d.meanLevels = static_cast<double>(sum) / (pixels * 3);
    d.shareOff = static_cast<double>(off) / pixels;
    return d;
}

inline std::ostream& operator<<(std::ostream& out, const PictureDifference& d) {
    return out << "mean " << d.meanLevels << " levels, " << d.shareOff * 100 << " % of pixels off, worst "
               << d.worst;
}

}  // namespace engine::testing
