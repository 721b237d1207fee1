// Frame cost of the engine core: 10,000 active components with trivial updates and 1,000
// routines waiting on timers, against an empty frame as the baseline.
#include <benchmark/benchmark.h>

#include "engine/core/HeadlessPlayer.h"

namespace {

using namespace engine;

class Counter : public Component {
public:
    void onUpdate() override { ++frames; }
    int frames = 0;
};

class Waiter : public Component {
public:
    void onStart() override { startRoutine(WaitForever()); }

private:
    Routine WaitForever() {
        for (;;) co_await seconds(1000);
    }
};

void BM_EmptyFrame(benchmark::State& state) {
    HeadlessPlayer player;
    player.createScene();
    for (auto _ : state) player.step();
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame10kComponents1kRoutines(benchmark::State& state) {
    HeadlessPlayer player;
    Scene& scene = player.createScene();
    for (int i = 0; i < 1000; ++i) {
        SceneObject& o = scene.createObject("Object");
        for (int k = 0; k < 10; ++k) o.addComponent<Counter>();
        o.addComponent<Waiter>();
    }
    player.step();
    for (auto _ : state) player.step();
    state.counters["components"] = 11000;
}
BENCHMARK(BM_Frame10kComponents1kRoutines);

}  // namespace

BENCHMARK_MAIN();
