#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/HeadlessPlayer.h"
#include "engine/input/Input.h"

// This program's allocations through operator new, counted: the input step runs every frame and
// must reuse its storage.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
// Everything these allocate is given back here.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { ::operator delete(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { ::operator delete(memory); }

namespace {

using namespace engine;

TEST(InputAllocations, FramesOfFingersKeysAndTheMouseAllocateNothingOnceUnderWay) {
    HeadlessPlayer player;
    Input& input = player.engine().system<Input>();
    // What busy frames inject: one finger held and dragged, another finger and a key tapped every
    // other frame, the mouse dragging as finger 0.
    const auto frame = [&](int n) {
        const auto x = static_cast<float>(n % 50);
        if (n == 0) {
            input.pressFinger(1, {10, 10});
            input.setMousePosition({200, 200});
            input.pressMouseButton(0);
        }
        input.moveFinger(1, {10 + x, 20});
        if (n % 2 == 0) {  // a tap takes two frames: down, then up
            input.tap({300, 400}, 2);
            input.tapKey(KeyCode::Space);
        }
        input.setMousePosition({200 + x, 210});
        input.input();
    };
    for (int n = 0; n < 10; ++n) frame(n);
    ASSERT_EQ(input.touchCount(), 3);
    const long before = allocations.load();
    for (int n = 10; n < 110; ++n) frame(n);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_TRUE(input.getKeyUp(KeyCode::Space));
}

}  // namespace
