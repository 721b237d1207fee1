#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The components a system advances each frame (animators, sources, particle systems). They join
// when enabled and leave when disabled; destroyed ones drop out on their own.
template <class T>
class ComponentList {
public:
    void add(T& component) {
        if (std::find(items_.begin(), items_.end(), &component) == items_.end()) items_.emplace_back(component);
    }
    void remove(T& component) {
        std::erase_if(items_, [&](const Ref<T>& r) { return r.get() == &component; });
    }
    // The live members now. Callers walk this copy, so members may join or leave meanwhile.
    std::vector<T*> snapshot() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_) out.push_back(r.get());
        return out;
    }
    std::vector<T*> snapshot() const {
        std::vector<T*> out;
        for (const Ref<T>& r : items_)
            if (r) out.push_back(r.get());
        return out;
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
