#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <utility>

#include <opencv2/core.hpp>

namespace tracking {

// The working images of the targets asked for last, a fixed number of them; an older one is made
// again when it is asked for. Safe to ask from several threads at once.
class WorkingImageCache {
public:
    explicit WorkingImageCache(std::size_t capacity) : capacity_(capacity) {}

    // Target `target`'s image, made by `make` when it is not kept.
    cv::Mat get(int target, const std::function<cv::Mat()>& make);
    // The bytes the kept images hold.
    std::size_t memoryBytes() const;

private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::list<std::pair<int, cv::Mat>> recent_;  // the last asked for first
};

}  // namespace tracking
