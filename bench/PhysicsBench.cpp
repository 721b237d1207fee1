// Physics costs: one simulation step of 200 active rigid bodies with colliders (bodies falling
// onto a floor and onto each other), and 1,000 ray casts against 200 colliders. The baseline is
// a step of an empty world.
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
