#include "zombies/ZombieController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "zombies/GameEngineLayerHandler.h"
#include "zombies/ZombieGameManager.h"
#include "zombies/ZombieMovement.h"

void ZombieController::onWake() {
    zombieCollider = getComponent<engine::Collider>();
    zombieSkin = getComponent<engine::Renderer>();
    zombieGrunt = getComponent<engine::AudioSource>();
}

// A hit's routine ends with the page, so a zombie that was away when its page was hidden would
// stay invisible and untappable for good; it is back when the page is shown again, as after its
// respawn (its movement sends it out from point one).
void ZombieController::onEnable() {
    if (zombieCollider) zombieCollider->setEnabled(true);
    if (zombieSkin) zombieSkin->setEnabled(true);
}

// Only a running, unpaused game takes hits: before the start button, in the pause window and
// after the game over the time scale is 0.
void ZombieController::onTap() {
    if (time().timeScale() != 1) return;
    startRoutine(ZombieHit());
}

engine::Routine ZombieController::ZombieHit() {
    if (zombieGrunt) {
        zombieGrunt->pitch = 1 + random().range(0.f, 2.f);
        zombieGrunt->play();
    }
    AddPoints();
    if (zombieParticle) zombieParticle->setActive(true);
    if (zombieCollider) zombieCollider->setEnabled(false);
    if (zombieSkin) zombieSkin->setEnabled(false);
    if (ZombieMovementScript) ZombieMovementScript->GoToOne();

    co_await engine::seconds(timeToRespawn);

    if (zombieCollider) zombieCollider->setEnabled(true);
    if (zombieSkin) zombieSkin->setEnabled(true);
    if (ZombieMovementScript) ZombieMovementScript->isAtOne = true;
}

void ZombieController::AddPoints() {
    if (!GameManager) return;
    GameManager->points += pointsToAdd;
    GameManager->UpdatePoints();
    if (GameManager->points >= kHitsToWin && ZombieGameManager) ZombieGameManager->GameOver();
}
