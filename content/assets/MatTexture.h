#pragma once

#include <memory>
#include <string>

#include <opencv2/core.hpp>

#include "engine/render/Texture.h"

namespace content {

// A picture painted with OpenCV (BGR, top row first) as a texture (RGBA, bottom row first).
std::shared_ptr<engine::Texture> textureFromBgr(const cv::Mat& bgr, const std::string& name);

}  // namespace content
