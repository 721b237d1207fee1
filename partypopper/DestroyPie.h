#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}
class GameManagePie;

// One favour in the air: its pop timer, what a tap on it does (by its tag: "pie", "barnaby" or
// "life"), and the burst it leaves behind.
class DestroyPie : public engine::Component {
public:
    static constexpr float kMinPopDelay = 1.2f;
    static constexpr float kMaxPopDelay = 1.3f;
    static constexpr float kRemovalDelay = 0.1f;
    static constexpr int kHeartBonusPoints = 5;
    static constexpr int kMaxLives = 3;

    engine::Ref<GameManagePie> managerScript;
    int pointsToAdd = 0;
    engine::Ref<engine::SceneObject> theManager;
    engine::Prefab hitParticle;
    engine::Prefab missedParticle;
    engine::Prefab livesParticle;
    bool isLife = false;
    bool hitOrMiss = false;

    void onWake() override;
    void onDisable() override;
    void onTap() override;

    engine::Routine SetDestroy();
    engine::Routine DestroyObject();
    void EmitParticle(bool didHit, bool life);

private:
    void tapPie(GameManagePie& manager);
    void tapBarnaby(GameManagePie& manager);
    void tapLife(GameManagePie& manager);
    // The common end of a tap: the flags for the burst, no more pop timer, the removal, the sound.
    void answerTap(bool life, bool hit, const engine::Ref<engine::AudioSource>& sound, float minPitch,
                   float maxPitch);
    void startRemoval();

    engine::RoutineHandle popTimer_;
    // Set once a tap has been answered: the favour is on its way out and counts no more taps.
    bool removing_ = false;
};
