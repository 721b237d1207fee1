/*
 * Keeps images in a list ordered by last request, under one mutex: a hit moves to the front, a
 * miss is made, added there and pushes the oldest off the back.
 */
#include "tracking/camera/WorkingImageCache.h"

#include <algorithm>

namespace tracking {

cv::Mat WorkingImageCache::get(int target, const std::function<cv::Mat()>& make) {
    {
        const std::lock_guard lock(mutex_);
        const auto kept = std::find_if(recent_.begin(), recent_.end(), [&](const auto& e) { return e.first == target; });
        if (kept != recent_.end()) {
            // Splicing relinks the node without copying it, so `kept` stays valid for the return.
            recent_.splice(recent_.begin(), recent_, kept);
            return kept->second;
        }
    }
    // Made without holding the lock: it takes milliseconds, and others may want a kept one meanwhile.
    cv::Mat image = make();
    const std::lock_guard lock(mutex_);
    // Two threads can miss the same target and both make it; the later one adds no second entry.
    if (std::none_of(recent_.begin(), recent_.end(), [&](const auto& e) { return e.first == target; }))
        recent_.emplace_front(target, image);
    while (recent_.size() > capacity_) recent_.pop_back();
    return image;
}

std::size_t WorkingImageCache::memoryBytes() const {
    const std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const auto& [target, image] : recent_) bytes += image.total() * image.elemSize();
    return bytes;
}

}  // namespace tracking
