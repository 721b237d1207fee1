/*
 * While there is room among its children, onUpdate starts a delayed spawn, with spawnRunning
 * allowing one wait at a time. A spawn creates the balloon, then its shadow, and links the two.
 * The child count does all the bookkeeping, so other objects placed under the spawner would use up
 * room too.
 */
#include "page/BalloonSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "page/BalloonController.h"
#include "page/BlobMechanics.h"

void BalloonSpawner::onWake() {
    origin = transform().position();
    spawnAudio = getComponent<engine::AudioSource>();
}

void BalloonSpawner::onEnable() {
    // If disabling cut a wait short, a flag left true would keep onUpdate from starting another.
    spawnRunning = false;
}

void BalloonSpawner::onUpdate() {
    // Each balloon counts twice (itself and its shadow); confetti holds places until it is gone.
    const auto limit = static_cast<std::size_t>(2 * maxBalloons);
    // With maxBalloons 6 the limit is 12, so a wait starts at 11 children or fewer; the count is
    // not checked again after the delay. maxBalloons must not be negative, as the unsigned cast
    // would make the limit huge.
    if (object().childCount() < limit && !spawnRunning) startRoutine(WaitToSpawnBalloon());
}

engine::Routine BalloonSpawner::WaitToSpawnBalloon() {
    spawnRunning = true;
    co_await engine::seconds(secondsDelay);
    SpawnBalloon();
    spawnRunning = false;
}

void BalloonSpawner::SpawnBalloon() {
    if (!balloonPrefab) return;
    // x and z are offsets from the position recorded on wake, while spawnHeight is used as it
    // stands: origin.x 2 with the default range gives 1 to 3.
    const engine::Vec3 position{origin.x + random().range(minX, maxX), spawnHeight,
                                origin.z + random().range(minZ, maxZ)};
    engine::SceneObject& balloon =
        engine().instantiate(balloonPrefab, position, engine::Quat::identity(), &object());
    InitializeBalloon(balloon);
    if (shadowPrefab) {
        engine::SceneObject& shadow =
            engine().instantiate(shadowPrefab, position, engine::Quat::identity(), &object());
        InitializeShadow(shadow, balloon);
    }
    if (spawnAudio) spawnAudio->play();
}

void BalloonSpawner::InitializeBalloon(engine::SceneObject& balloon) {
    const int colour = random().range(0, kBalloonColorCount);
    // A draw beyond the list keeps the prefab's own material: with 2 colours, a draw of 2 changes
    // nothing.
    if (static_cast<std::size_t>(colour) < balloonColors.size())
        if (auto* mesh = balloon.getComponentInChildren<engine::MeshRenderer>())
            mesh->setSharedMaterial(balloonColors[static_cast<std::size_t>(colour)]);
    if (auto* controller = balloon.getComponent<BalloonController>()) {
        controller->sceneCamera = sceneCamera;
        controller->confettiParent = &object();
    }
}

// Links both ways: the shadow follows the balloon through shadowCaster, and the balloon removes
// the shadow through balloonShadow.
void BalloonSpawner::InitializeShadow(engine::SceneObject& shadow, engine::SceneObject& balloon) {
    if (auto* blob = shadow.getComponent<BlobMechanics>()) blob->shadowCaster = &balloon;
    if (auto* controller = balloon.getComponent<BalloonController>()) controller->balloonShadow = &shadow;
}
