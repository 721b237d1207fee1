/*
 * Collects reset functions and runs them in the order they were registered.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& registry() {
    // Created on first use, so static StaticReset objects in other source files can register
    // during start-up.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> reset) { registry().push_back(std::move(reset)); }

void StaticReset::resetAll() {
    for (const auto& reset : registry()) reset();
}

}  // namespace engine
