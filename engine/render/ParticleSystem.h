#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Texture.h"

namespace engine {

// A simulated particle effect. Particles are emitted from the object's position (in a sphere of
// `shapeRadius`), move in world space (or, simulated locally, along with the object) and die
// after their lifetime. The simulation advances in the late update on scaled time, so it stops
// while the game is paused. A ParticleSystemRenderer on the object says how they are drawn.
class ParticleSystem : public Component {
public:
    enum class SimulationSpace { World, Local };
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;  // units per second
        float size = 0.1f;
        float rotationDegrees = 0;
        Color color = Color::white();
        float age = 0;
        float lifetime = 1;
    };
    struct Burst {
        float time = 0;  // seconds after play
        int count = 10;
    };

    // Main settings.
    float duration = 5;       // seconds of one emission cycle
    bool loop = true;         // emission cycles repeat while playing
    bool playOnAwake = true;  // plays each time the object becomes active
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;  // × 9.81 downwards
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
    // Shape: directions are random on the unit sphere; start points within this radius.
    float shapeRadius = 0;
    // Local: positions are relative to the object (its position and rotation), so the particles
    // travel with it.
    SimulationSpace simulationSpace = SimulationSpace::World;
    // Drawing without a ParticleSystemRenderer.
    std::shared_ptr<Texture> texture;  // none: a soft round dot
    int sortingOrder = 0;

    // Where a particle is in the world.
    Vec3 worldPosition(const Particle& particle) const;

    // Starts emitting (from the beginning of a cycle if it was stopped); also plays the particle
    // systems of the children when `withChildren`.
    void play(bool withChildren = true);
    // Stops emitting; existing particles live out their lifetime unless `clear`.
    void stop(bool withChildren = true, bool clear = false);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits `count` particles at once.
    void emit(int count);

    bool isPlaying() const { return playing_; }    // playing, or stopped with particles still alive
    bool isEmitting() const { return emitting_; }  // still producing particles
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    double time() const { return time_; }  // seconds into the current cycle
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation (called by the particle simulation system).
    void simulate(double deltaSeconds);

    void onEnable() override;
    void onDisable() override;

private:
    template <class F>
    void forSelfAndChildren(bool withChildren, F&& action);
    void emitOne();
    void emitDueBursts();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    double time_ = 0;
    double emissionDebt_ = 0;
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
