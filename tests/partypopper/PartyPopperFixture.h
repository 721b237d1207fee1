#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/ui/Label.h"
#include "localization/TranslatorScript.h"
#include "partypopper/DestroyPie.h"
#include "partypopper/GameManagePie.h"
#include "partypopper/LaunchPie.h"
#include "partypopper/PieEmitter.h"
#include "tests/app/TempDataFolder.h"

// The party-favour page in a headless player: the controller on an object tagged "manager", its
// windows, hearts, labels and sounds, four launchers whose one-shot animations fire Launch and
// ExtraLaunch at their first moment, and seven favour templates (types 0-4 "pie" worth type + 1
// points, 5 a "life", 6 the "barnaby"). The page starts hidden, as the scene has it.
class PartyPopperFixture : public ::testing::Test {
protected:
    static constexpr int kLauncherCount = 4;
    static constexpr int kHeartType = 5;
    static constexpr int kBarnabyType = 6;
    static constexpr const char* kSaveFile = "pieSaveData.json";

    explicit PartyPopperFixture(std::uint32_t seed = 77);

    engine::HeadlessPlayer player;
    engine::Engine& engine = player.engine();
    TempDataFolder data;
    engine::Scene& scene;
    engine::SceneObject& hamburger;
    engine::SceneObject& page;
    GameManagePie* manager = nullptr;
    PieEmitter* emitter = nullptr;
    std::array<engine::Animator*, kLauncherCount> animators{};
    std::array<LaunchPie*, kLauncherCount> launchers{};
    std::vector<engine::Prefab> templates;

    // Shows the page and runs a frame, as finding it in the camera does.
    void showPage();
    void hidePage() { page.setActive(false); }
    // Shows the page and presses Play.
    void startGame();
    // Runs frames until `seconds` of game time have passed, or until time stops.
    void runGameSeconds(double seconds);
    void frames(int n) { player.step(n); }

    // A copy of a favour template, as a launcher makes one.
    engine::SceneObject& launchFavour(int type);
    static void tap(engine::SceneObject& favour) { favour.getComponent<DestroyPie>()->onTap(); }

    // The live copies with this tag (favours, bursts).
    std::vector<engine::SceneObject*> tagged(std::string_view tag) const {
        return engine.findAllWithTag(tag, true);
    }
    std::vector<std::string> burstNames() const;
    bool fired(int launcherIndex, const char* trigger) const {
        return animators[launcherIndex]->isTriggerSet(trigger);
    }
    bool heartShown(int index) const;
    std::string fileText() const;

    engine::AudioSource& sound(engine::Ref<engine::AudioSource> GameManagePie::*field) const {
        return *(manager->*field);
    }

private:
    engine::Prefab favourTemplate(int type) const;
    engine::AudioSource& addSound(const std::string& name);
};
