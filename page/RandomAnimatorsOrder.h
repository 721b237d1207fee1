#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

// Shuffles a list in place: each position in turn swaps with a random position at or after it,
// so every order is equally likely. Callers shuffle a copy when their own list must keep its order.
template <class T>
void RandomAnimatorsOrder(std::vector<T>& list, engine::Random& random) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int j = random.range(i, n);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}
