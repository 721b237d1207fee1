#pragma once

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "page/RandomAnimatorsOrder.h"
#include "page/RefList.h"

// Acts on every entry of a copy of `list` shuffled into a new order (the caller's list keeps its
// order), waiting `secondsBetween` of game time after each entry, the last included.
template <class T, class Act>
engine::Routine eachInRandomOrder(RefList<T> list, engine::Random& random, float secondsBetween, Act act) {
    RandomAnimatorsOrder(list, random);
    for (const auto& entry : list) {
        if (T* target = entry.get()) act(*target);
        co_await engine::seconds(secondsBetween);
    }
}
