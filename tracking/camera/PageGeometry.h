#pragma once

#include <array>
#include <vector>

#include <opencv2/core.hpp>

namespace tracking {

// A page's picture corners in a camera image: top-left, top-right, bottom-right, bottom-left.
using PageCorners = std::array<cv::Point2f, 4>;

PageCorners projectCorners(const cv::Matx33d& pictureToImage, cv::Size pictureSize);
std::vector<cv::Point2f> project(const cv::Matx33d& h, const std::vector<cv::Point2f>& points);

// Whether the corners can be a flat page seen by a camera: a convex quadrilateral in the
// picture's own turning order, not vanishingly small, and not absurdly larger than the image.
bool plausiblePage(const PageCorners& corners, cv::Size imageSize);

// How much of the image the page covers, as the fraction of its bounding box inside it.
double visibleFraction(const PageCorners& corners, cv::Size imageSize);

// Normalised cross-correlation between the picture and the image seen through the homography,
// compared at a small size over the part of the page inside the image; near 1 for the page,
// near 0 for anything else.
double pageSimilarity(const cv::Mat& imageGrey, const cv::Mat& pictureWorking, double workingScale,
                      const cv::Matx33d& pictureToImage);

// How many of the picture's corners (picture pixels) the image shows where the homography puts
// them: each corner's 11 x 11 neighbourhood in the image against the picture's, by normalised
// cross-correlation. Much finer than pageSimilarity: pages that share their layout agree at few
// corners, and it costs a small part of a search.
struct CornerAgreement {
    int tried = 0;     // corners that lie well inside the image
    int agreeing = 0;  // ... whose neighbourhoods correlate at minCorrelation or more
};
CornerAgreement cornerAgreement(const cv::Mat& imageGrey, const cv::Mat& pictureWorking, double workingScale,
                                const std::vector<cv::Point2f>& corners, const cv::Matx33d& pictureToImage,
                                double minCorrelation = 0.6);

}  // namespace tracking
