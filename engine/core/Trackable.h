#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref<T> can point at. The token lives exactly as long as the object, so a
// Ref can tell that its target is gone without owning it.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<const void> lifeToken() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<int>(0);
};

}  // namespace engine
