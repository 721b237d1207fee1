#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Collider;
class Renderer;
class SceneObject;
}  // namespace engine

class GameEngineLayerHandler;
class ZombieGameManager;
class ZombieMovement;

// One pumpkin zombie that can be hit: a tap during a run scores, makes it grunt and burst, sends
// it home and keeps it away for a while.
class ZombieController : public engine::Component {
public:
    // The run ends once the points reach this.
    static constexpr int kHitsToWin = 25;

    engine::Ref<engine::Collider> zombieCollider;
    // The zombie's visible body (a mesh or a picture).
    engine::Ref<engine::Renderer> zombieSkin;
    engine::Ref<ZombieMovement> ZombieMovementScript;
    int pointsToAdd = 1;
    float timeToRespawn = 0;
    engine::Ref<GameEngineLayerHandler> GameManager;
    engine::Ref<::ZombieGameManager> ZombieGameManager;
    engine::Ref<engine::SceneObject> zombieParticle;
    engine::Ref<engine::AudioSource> zombieGrunt;

    void onWake() override;
    void onEnable() override;
    void onTap() override;

    engine::Routine ZombieHit();
    void AddPoints();
};
