/*
 * Turns a painted picture into a named texture, one pixel at a time, with every pixel opaque.
 */
#include "content/assets/MatTexture.h"

#include <vector>

namespace content {

std::shared_ptr<engine::Texture> textureFromBgr(const cv::Mat& bgr, const std::string& name) {
    auto texture = engine::Texture::create(bgr.cols, bgr.rows);
    texture->name = name;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(bgr.cols * bgr.rows));
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x) {
            // Needs an 8-bit, three-channel picture; of 256 rows, texture row 0 reads picture row
            // 255.
            const cv::Vec3b p = bgr.at<cv::Vec3b>(bgr.rows - 1 - y, x);
            pixels[static_cast<std::size_t>(y * bgr.cols + x)] = {p[2], p[1], p[0], 255};
        }
    texture->setPixels32(std::move(pixels));
    texture->apply();
    return texture;
}

}  // namespace content
