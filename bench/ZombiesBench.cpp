// The zombie page in play: one frame (1/35 s) with all of its zombies walking their lanes through
// their volumes, the timer counting and the heads-up display on show. The baseline is a frame of
// the same page waiting in its start menu, time stopped.
#include <benchmark/benchmark.h>

#include "bench/GamePageBench.h"
#include "content/pages/ZombiePage.h"
#include "zombies/GameEngineLayerHandler.h"

namespace {

struct ZombiePage : GamePageBench {
    ZombiePage() : GamePageBench("Page13", content::pages::buildPumpkinZombies) {}
};

void BM_FrameWaitingInTheStartMenu(benchmark::State& state) {
    ZombiePage page;
    for (auto _ : state) page.player.step();
}
BENCHMARK(BM_FrameWaitingInTheStartMenu);

void BM_FrameWithEveryZombieWalking(benchmark::State& state) {
    ZombiePage page;
    page.scene.getComponentInChildren<GameEngineLayerHandler>()->BeginGame();
    page.player.step(70);  // past the first pauses: every zombie on its way
    for (auto _ : state) page.player.step();
}
BENCHMARK(BM_FrameWithEveryZombieWalking);

}  // namespace

BENCHMARK_MAIN();
