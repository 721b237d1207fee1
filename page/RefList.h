#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Page designers fill these lists in the scene; an entry whose target is gone is skipped.
template <class T>
using RefList = std::vector<engine::Ref<T>>;

template <class T, class Visit>
void forEachLive(const RefList<T>& list, Visit&& visit) {
    for (const auto& entry : list)
        if (T* target = entry.get()) visit(*target);
}

inline void setAllActive(const RefList<engine::SceneObject>& objects, bool active) {
    forEachLive(objects, [active](engine::SceneObject& o) { o.setActive(active); });
}

// The position after `index` in a list of `count` entries, back to 0 after the last.
inline int nextInCycle(int index, std::size_t count) {
    return static_cast<std::size_t>(index) + 1 < count ? index + 1 : 0;
}

// A stored position that no longer fits the list (the list shrank, or the scene set it) starts over.
inline int clampToList(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}
