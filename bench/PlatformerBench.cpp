// The platformer page in play: one frame (1/35 s) of the real page with every cloud's one-way
// collider switched at every physics step (the clouds are put below a falling Dario, then above
// him, step after step), and one frame of an ordinary run. The baseline is a frame of the same page
// waiting in its start window, time stopped.
#include <benchmark/benchmark.h>

#include "bench/GamePageBench.h"
#include "content/pages/PageBuilders.h"
#include "engine/physics/Rigidbody.h"
#include "platformer/RanchDeathPlaneScript.h"
#include "platformer/RanchGameControllerScript.h"

namespace {

struct PlatformerPage : GamePageBench {
    RanchGameControllerScript* game = nullptr;

    PlatformerPage() : GamePageBench("Page15", content::pages::buildDariosAdventure) {
        player.step();
        game = scene.getComponentInChildren<RanchGameControllerScript>();
    }
    void start() {
        game->gameStartWindow->setActive(false);
        player.engine().time().setTimeScale(1);
        game->StartGame();
    }
};

// Each step swaps every cloud from just below Dario (falling: solid) to just above him (passable),
// and holds him where he is, so the run never ends.
class EveryCloudSwitches : public engine::Component {
public:
    explicit EveryCloudSwitches(RanchGameControllerScript& game) : game_(game) {}
    void onPhysicsStep() override {
        below_ = !below_;
        const float height = game_.darioStartingPosition.z;
        game_.dario->transform().setPosition(game_.darioStartingPosition);
        game_.darioRigidbody->setVelocity({0, 0, below_ ? -1.f : 1.f});
        for (const auto& cloud : game_.platforms) {
            engine::Vec3 at = cloud->transform().position();
            at.z = below_ ? height - 2 : height + 2;
            cloud->transform().setPosition(at);
        }
    }

private:
    RanchGameControllerScript& game_;
    bool below_ = false;
};

void BM_FrameWaitingInTheStartWindow(benchmark::State& state) {
    PlatformerPage page;
    for (auto _ : state) page.player.step();
}
BENCHMARK(BM_FrameWaitingInTheStartWindow);

void BM_FrameOfARun(benchmark::State& state) {
    PlatformerPage page;
    page.scene.getComponentInChildren<RanchDeathPlaneScript>()->shouldKill = false;
    page.start();
    page.player.step(120);  // every cloud under way
    for (auto _ : state) page.player.step();
}
BENCHMARK(BM_FrameOfARun);

void BM_FrameWithEveryCloudSwitching(benchmark::State& state) {
    PlatformerPage page;
    page.start();
    page.scene.createChild("Switcher").addComponent<EveryCloudSwitches>(*page.game);
    page.player.step(10);
    for (auto _ : state) page.player.step();
    state.counters["clouds"] = static_cast<double>(page.game->platforms.size());
}
BENCHMARK(BM_FrameWithEveryCloudSwitching);

}  // namespace

BENCHMARK_MAIN();
