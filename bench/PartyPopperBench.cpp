// The party-favour page in play: one frame (1/35 s) with 20 favours in flight, the four launchers
// animating and firing, taps' bursts fading. Favours that pop are replaced at once, so every frame
// carries the full load. The baseline is a frame of the same page waiting in its start menu.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/GamePageBench.h"
#include "content/pages/PartyPopperPage.h"
#include "partypopper/GameManagePie.h"
#include "partypopper/LaunchPie.h"

namespace {

constexpr std::size_t kFavoursInFlight = 20;

struct PartyPopperPage : GamePageBench {
    GameManagePie* manager = nullptr;
    LaunchPie* launcher = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> favours;

    PartyPopperPage() : GamePageBench("Page11", content::pages::buildPartyPopper) {
        manager = scene.getComponentInChildren<GameManagePie>();
        launcher = scene.getComponentInChildren<LaunchPie>();
    }

    void play() {
        manager->GameInitializer();
        // Above three lives the hearts stay as they are and no number of pops ends the game.
        manager->lives = 1'000'000;
        player.step(75);  // past "Get Ready" and "Go!": the launchers are firing
    }

    // Tops the field up to its 20 favours, as busy launchers would.
    void fillField() {
        std::erase_if(favours, [](const engine::Ref<engine::SceneObject>& f) { return !f; });
        for (std::size_t i = favours.size(); i < kFavoursInFlight; ++i) {
            engine::SceneObject& favour =
                player.engine().instantiate(launcher->pies[i % 5], launcher->object().parent());
            favour.transform().setPosition(launcher->transform().position());
            favours.emplace_back(&favour);
        }
    }
};

void BM_FrameWaitingInTheStartMenu(benchmark::State& state) {
    PartyPopperPage page;
    for (auto _ : state) page.player.step();
}
BENCHMARK(BM_FrameWaitingInTheStartMenu);

void BM_FrameWithTwentyFavoursInFlight(benchmark::State& state) {
    PartyPopperPage page;
    page.play();
    for (auto _ : state) {
        page.fillField();
        page.player.step();
    }
}
BENCHMARK(BM_FrameWithTwentyFavoursInFlight);

}  // namespace

BENCHMARK_MAIN();
