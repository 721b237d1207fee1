#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"

namespace engine {
class Camera;
}

// Keeps balloons coming over the balloon page, one every secondsDelay, up to maxBalloons. Each
// balloon comes with its shadow; both, and the confetti of bursts, are the spawner's children.
class BalloonSpawner : public engine::Component {
public:
    static constexpr int kBalloonColorCount = 3;

    engine::Ref<engine::Camera> sceneCamera;
    float minX = -1;
    float maxX = 1;
    float minZ = -1;
    float maxZ = 1;
    float spawnHeight = 0.4f;
    float secondsDelay = 1;
    engine::Prefab shadowPrefab;
    engine::Prefab balloonPrefab;
    std::vector<std::shared_ptr<engine::Material>> balloonColors;
    int maxBalloons = 6;
    engine::Vec3 origin;
    bool spawnRunning = false;
    engine::Ref<engine::AudioSource> spawnAudio;

    engine::Routine WaitToSpawnBalloon();
    void SpawnBalloon();
    void InitializeBalloon(engine::SceneObject& balloon);
    void InitializeShadow(engine::SceneObject& shadow, engine::SceneObject& balloon);

    void onWake() override;
    void onEnable() override;
    void onUpdate() override;
};
