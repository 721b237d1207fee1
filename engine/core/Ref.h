#pragma once

#include <memory>

#include "engine/core/Trackable.h"

namespace engine {

// A non-owning reference to a scene object or component that reads as null once its target has
// been destroyed. Fields that point across objects use this instead of raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        reset(other.get());
    }

    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? static_cast<const Trackable*>(target)->lifeToken() : std::weak_ptr<const void>{};
    }

    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
