// Physics costs: one simulation step of 200 active rigid bodies with colliders (bodies falling
// onto a floor and onto each other), one frame of 50 one-way platforms whose colliders are
// switched every step (its "rebuilds" figure must stay 0), and 1,000 ray casts against 200 colliders. The
// baseline is a step of an empty world.
#include <benchmark/benchmark.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// Frames of exactly one physics step each.
struct Bench {
    HeadlessPlayer player{1, Time::kFixedDeltaTime};
    Scene& scene = player.createScene();
    PhysicsWorld& world = player.engine().system<PhysicsWorld>();
};

void addBodies(Bench& b, int count) {
    SceneObject& floor = b.scene.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({40, 1, 40});
    for (int i = 0; i < count; ++i) {
        SceneObject& o = b.scene.createObject("Body");
        o.transform().setPosition({static_cast<float>(i % 10) * 1.1f - 5, 1.f + static_cast<float>(i / 100) * 1.2f,
                                   static_cast<float>((i / 10) % 10) * 1.1f - 5});
        if (i % 2 == 0)
            o.addComponent<SphereCollider>().setRadius(0.5f);
        else
            o.addComponent<BoxCollider>();
        o.addComponent<Rigidbody>();
    }
}

void BM_StepEmptyWorld(benchmark::State& state) {
    Bench b;
    b.player.step();
    for (auto _ : state) b.world.fixedStep();
}
BENCHMARK(BM_StepEmptyWorld);

void BM_Step200Bodies(benchmark::State& state) {
    Bench b;
    addBodies(b, 200);
    b.player.step(10);  // settle into contact
    for (auto _ : state) b.world.fixedStep();
    state.counters["bodies"] = 200;
}
BENCHMARK(BM_Step200Bodies);

// The worst case of one-way platforms: every platform's solid collider switches every step (a
// platform is solid only while the hero falls from above it).
class SwitchingPlatform : public Component {
public:
    void onPhysicsStep() override {
        Collider& solid = *getComponent<Collider>();
        solid.setEnabled(!solid.enabled());
    }
};

void BM_50OneWayPlatformsSwitchedEveryStep(benchmark::State& state) {
    Bench b;
    SceneObject& hero = b.scene.createObject("Hero");
    hero.transform().setPosition({0, 3, 0});
    hero.addComponent<SphereCollider>().setRadius(0.3f);
    Rigidbody& heroBody = hero.addComponent<Rigidbody>();  // bounces through and onto them
    for (int i = 0; i < 50; ++i) {
        SceneObject& p = b.scene.createObject("Platform");
        p.transform().setPosition(
            {static_cast<float>(i % 10) * 2 - 10, static_cast<float>(i / 10) * 1.5f, 0});
        p.addComponent<BoxCollider>().setSize({1.5f, 0.25f, 1});
        Rigidbody& body = p.addComponent<Rigidbody>();
        body.setKinematic(true);
        body.setUseGravity(false);
        p.addComponent<SwitchingPlatform>();
    }
    b.player.step(2);
    const std::int64_t rebuilds = b.world.rebuildCount();
    for (auto _ : state) {
        if (hero.transform().position().y < -5) {
            hero.transform().setPosition({0, 3, 0});
            heroBody.setVelocity({0, 6, 0});
        }
        b.player.step();
    }
    state.counters["platforms"] = 50;
    state.counters["rebuilds"] = static_cast<double>(b.world.rebuildCount() - rebuilds);
}
BENCHMARK(BM_50OneWayPlatformsSwitchedEveryStep);

void BM_1000RaycastsAgainst200Colliders(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < 200; ++i) {
        SceneObject& o = b.scene.createObject("Target");
        o.transform().setPosition({static_cast<float>(i % 20) * 2 - 20, static_cast<float>(i / 20) * 2 - 10, 30});
        if (i % 2 == 0)
            o.addComponent<SphereCollider>();
        else
            o.addComponent<BoxCollider>();
    }
    b.player.step();
    for (auto _ : state) {
        int hits = 0;
        for (int r = 0; r < 1000; ++r) {
            const float x = static_cast<float>(r % 40) - 20;
            const float y = static_cast<float>((r / 40) % 25) - 12;
            if (b.world.raycast(Ray({0, 0, 0}, {x, y, 30}), 100)) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_1000RaycastsAgainst200Colliders);

}  // namespace

BENCHMARK_MAIN();
