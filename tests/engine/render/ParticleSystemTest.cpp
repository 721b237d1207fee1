/*
 * Runs a particle system through play, stop, bursts, pausing and its two simulation spaces,
 * counting particles after fixed frames. The fixture sets every frame to 0.1 seconds, so a rate of
 * 10 per second gives one particle per frame and a lifetime of 0.5 seconds lasts five frames. The
 * expected counts in the tests follow from these numbers and change with them.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { player.setFrameDuration(0.1); }

    ParticleSystem& makeSystem(bool playOnAwake) {
        SceneObject& object = scene.createObject("Confetti");
        // The object stays inactive while the fields are set, because a system that plays on awake
        // starts as soon as its object is activated and needs its settings by then.
        object.setActive(false);
        ParticleSystem& system = object.addComponent<ParticleSystem>();
        system.playOnAwake = playOnAwake;
        system.rateOverTime = 10;
        system.startLifetime = 0.5f;
        system.duration = 1;
        object.setActive(true);
        return system;
    }

    HeadlessPlayer player;
    Scene& scene = player.createScene();
};

TEST_F(ParticleSystemTest, PlayEmitStopAndDie) {
    ParticleSystem& system = makeSystem(false);
    // Nothing has called play() yet, so these frames emit nothing.
    player.step(3);
    EXPECT_TRUE(system.isStopped());
    system.play();
    EXPECT_TRUE(system.isEmitting());
    player.step(3);
    EXPECT_EQ(system.particleCount(), 3u);

    system.stop();
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());  // until its particles are gone
    // The youngest particle lives five frames, so six are enough for all of them to die.
    player.step(6);
    EXPECT_EQ(system.particleCount(), 0u);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, BurstsOnceAndEndsWithoutLoop) {
    ParticleSystem& system = makeSystem(false);
    // With no steady rate, the 30 particles can only come from the burst at time 0.
    system.rateOverTime = 0;
    system.loop = false;
    system.bursts = {{0, 30}};
    system.play();
    player.step();
    EXPECT_EQ(system.particleCount(), 30u);
    // Thirteen frames in all make 1.3 seconds, past both the duration of 1 and the 0.5 seconds the
    // burst particles live, so the system has ended by itself.
    player.step(12);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndFreezesWhileTimeIsStopped) {
    ParticleSystem& system = makeSystem(true);
    EXPECT_TRUE(system.isEmitting());
    player.step(2);
    const auto count = system.particleCount();
    // Copied by value, to compare with the position after the frozen frames.
    const Vec3 first = system.particles().front().position;
    player.engine().time().setTimeScale(0);
    player.step(5);
    EXPECT_EQ(system.particleCount(), count);
    EXPECT_EQ(system.particles().front().position, first);

    system.object().setActive(false);  // hidden: gone, and afresh when shown again
    EXPECT_EQ(system.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, LocallySimulatedParticlesTravelWithTheirObject) {
    ParticleSystem& system = makeSystem(false);
    // No speed and a long lifetime keep the particle where it was emitted, so any change in its
    // world position comes from the object.
    system.startSpeed = 0;
    system.startLifetime = 10;
    system.transform().setPosition({1, 2, 3});
    system.emit(1);
    EXPECT_EQ(system.worldPosition(system.particles().front()), (Vec3{1, 2, 3}));

    system.simulationSpace = ParticleSystem::SimulationSpace::Local;
    // Removes the particle emitted before the switch, so front() is the one emitted in local
    // space.
    system.clear();
    system.emit(1);
    system.transform().setPosition({4, 0, 0});
    player.step();
    EXPECT_EQ(system.worldPosition(system.particles().front()), (Vec3{4, 0, 0}));
}

}  // namespace
