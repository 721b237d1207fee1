/*
 * Runs a particle effect: play, stop and pause set the state flags, and simulate() ages the
 * particles and then emits new ones. Timed bursts and the steady rate both end in emitOne(), which
 * enforces the particle limit. Enabling joins the ParticleSimulation that calls simulate() each
 * frame; disabling clears the effect and leaves it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {

template <class F>
void ParticleSystem::forSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : object().getComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::play(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // Only a stopped system starts a new cycle. A paused one resumes where it was, and playing
        // one that already emits changes nothing.
        if (!s.paused_ && !s.emitting_) {
            s.time_ = 0;
            s.emissionDebt_ = 0;
            s.nextBurst_ = 0;
        }
        s.playing_ = true;
        s.emitting_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    forSelfAndChildren(withChildren, [clearParticles](ParticleSystem& s) {
        s.emitting_ = false;
        s.paused_ = false;
        if (clearParticles) s.particles_.clear();
        // Particles still alive keep the system playing; simulate() drops the flag once the last
        // one dies.
        s.playing_ = !s.particles_.empty();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (!s.playing_) return;
        s.paused_ = true;
        s.playing_ = false;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        if (!s.emitting_) s.playing_ = false;
    });
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
    // A stopped system counts as playing while these particles live, though it emits no more by
    // itself.
    if (!particles_.empty() && !paused_) playing_ = true;
}

void ParticleSystem::emitOne() {
    // At the limit new particles are dropped, not queued, and the oldest ones stay.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Random& rng = random();
    const Vec3 direction = rng.onUnitSphere();
    Particle p;
    // Offset and velocity share one direction, so particles fly straight out from the centre.
    const Vec3 offset = direction * (shapeRadius * rng.value());
    p.position = simulationSpace == SimulationSpace::Local ? offset : transform().position() + offset;
    p.velocity = direction * startSpeed;
    p.size = startSize;
    p.color = startColor;
    p.lifetime = startLifetime > 0 ? startLifetime : 0.001f;
    particles_.push_back(p);
}

Vec3 ParticleSystem::worldPosition(const Particle& particle) const {
    if (simulationSpace == SimulationSpace::World) return particle.position;
    return transform().position() + transform().rotation() * particle.position;
}

// The walk halts at the first burst not yet due, so with times 2 and 1 in that order both fire at
// 2 seconds.
void ParticleSystem::emitDueBursts() {
    // Bursts are kept in the order content gave them; each fires once per cycle.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) emit(bursts[nextBurst_].count);
}

void ParticleSystem::simulate(double dt) {
    if (paused_ || dt <= 0) return;
    const float step = static_cast<float>(dt);
    const Vec3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : particles_) {
        p.velocity += gravity * step;
        p.position += p.velocity * step;
        p.age += step;
    }
    // Old particles move and die before emission, which frees room under the limit and lets new
    // ones start at age 0, unmoved.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        time_ += dt;
        emitDueBursts();
        // The fraction of a particle is carried over. At 10 per second and steps of 0.016 s each
        // step adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        emissionDebt_ += rateOverTime * dt;
        const int due = static_cast<int>(std::floor(emissionDebt_));
        emissionDebt_ -= due;
        for (int i = 0; i < due; ++i) emitOne();
        if (time_ >= duration) {
            if (loop && duration > 0) {
                // The next cycle begins: its bursts fire again, those already due at once.
                time_ = std::fmod(time_, static_cast<double>(duration));
                // With a duration of 5, a time of 5.1 wraps to 0.1, so a burst set at 0 fires in
                // this same step.
                nextBurst_ = 0;
                emitDueBursts();
            } else {
                // Only emission ends here; living particles keep the system playing until they
                // die.
                emitting_ = false;
            }
        }
    }
    playing_ = emitting_ || !particles_.empty();
}

void ParticleSystem::onEnable() {
    engine().system<ParticleSimulation>().add(*this);
    // Plays this system alone, as each child system answers its own onEnable().
    if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    // A hidden effect starts afresh when it is shown again.
    stop(false, true);
    if (auto* simulation = engine().findSystem<ParticleSimulation>()) simulation->remove(*this);
}

}  // namespace engine
