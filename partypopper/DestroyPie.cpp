/*
 * Runs one favour from its creation to its removal. Waking starts a pop timer; a tap either stops
 * that timer and answers at once or, for a heart that restores a life, leaves it running. Points
 * and lives are changed directly on the shared GameManagePie, whose display methods must be called
 * after each change. The burst is chosen from `hitOrMiss` and `isLife`, so these are set before
 * the removal starts.
 */
#include "partypopper/DestroyPie.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Tags.h"
#include "partypopper/GameManagePie.h"

namespace {

void playAtRandomPitch(const engine::Ref<engine::AudioSource>& sound, engine::Random& random, float minPitch,
                       float maxPitch) {
    if (!sound) return;
    sound->pitch = random.range(minPitch, maxPitch);
    sound->play();
}

}  // namespace

void DestroyPie::onWake() {
    hitOrMiss = false;
    theManager = engine().findWithTag(engine::Tags::manager);
    // Without a manager, taps are ignored and the timer only removes the favour.
    managerScript = theManager ? theManager->getComponent<GameManagePie>() : nullptr;
    popTimer_ = startRoutine(SetDestroy());
}

void DestroyPie::onDisable() {
    // Hidden with its page: a favour never comes back to a page shown again later.
    if (!object().activeInHierarchy()) engine().destroy(object());
}

engine::Routine DestroyPie::SetDestroy() {
    co_await engine::seconds(random().range(kMinPopDelay, kMaxPopDelay));
    // Only an untapped pie costs a life; hearts and barnabys run out without a penalty.
    if (object().compareTag(engine::Tags::pie) && managerScript) {
        GameManagePie& manager = *managerScript;
        manager.lives -= 1;
        manager.UpdateLives();
        EmitParticle(hitOrMiss, false);
        playAtRandomPitch(manager.missedPopSound, random(), 0.7f, 1.15f);
    }
    engine().destroy(object());
}

void DestroyPie::onTap() {
    // The object lingers for 0.1 seconds after a tap, and a second tap in that time would count
    // twice.
    if (removing_ || !managerScript) return;
    GameManagePie& manager = *managerScript;
    if (object().compareTag(engine::Tags::pie))
        tapPie(manager);
    else if (object().compareTag(engine::Tags::barnaby))
        tapBarnaby(manager);
    else if (object().compareTag(engine::Tags::life))
        tapLife(manager);
}

void DestroyPie::tapPie(GameManagePie& manager) {
    manager.points += pointsToAdd;
    manager.DisplayScore();
    answerTap(false, true, manager.sucessPopSound, 0.6f, 1.15f);
}

void DestroyPie::tapBarnaby(GameManagePie& manager) {
    manager.lives -= 1;
    manager.UpdateLives();
    answerTap(false, false, manager.hitBarnabySound, 0.7f, 1.25f);
}

void DestroyPie::tapLife(GameManagePie& manager) {
    // With 2 lives a heart gives the third; at 3 it gives 5 points instead.
    if (manager.lives < kMaxLives) {
        manager.lives += 1;
        manager.UpdateLives();
        isLife = true;
        hitOrMiss = false;
        // The heart's timer may run on: an untapped heart vanishes without any effect.
        startRemoval();
        if (manager.hitHeartSound) manager.hitHeartSound->play();
        return;
    }
    manager.points += kHeartBonusPoints;
    manager.DisplayScore();
    answerTap(false, true, manager.sucessPopSound, 0.7f, 1.15f);
}

void DestroyPie::answerTap(bool life, bool hit, const engine::Ref<engine::AudioSource>& sound, float minPitch,
                           float maxPitch) {
    // The flags come first because DestroyObject() picks its burst from them.
    isLife = life;
    hitOrMiss = hit;
    // Left running, the timer could still charge a life for a pie already hit.
    stopRoutine(popTimer_);
    startRemoval();
    playAtRandomPitch(sound, random(), minPitch, maxPitch);
}

void DestroyPie::startRemoval() {
    removing_ = true;
    startRoutine(DestroyObject());
}

engine::Routine DestroyPie::DestroyObject() {
    EmitParticle(hitOrMiss, isLife);
    co_await engine::seconds(kRemovalDelay);
    engine().destroy(object());
}

// A hit outranks a life: the lives burst needs `life` true and `didHit` false, and with both false
// the missed burst is used.
void DestroyPie::EmitParticle(bool didHit, bool life) {
    const engine::Prefab& burst = life && !didHit ? livesParticle : didHit ? hitParticle : missedParticle;
    if (!burst) return;
    engine().instantiate(burst, transform().position(), engine::Quat::identity(), object().parent());
}
