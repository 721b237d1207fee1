/*
 * Builds the zombie page for the tests: the layer and the manager sit on a game object under the
 * page, and the constructor connects them to their windows, labels, hearts and sounds. Tests show
 * or hide the page, let frames or seconds pass, and read the results through the small helpers.
 * The order of the members matters, since each is created from those declared before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/ui/Label.h"
#include "localization/TranslatorScript.h"
#include "tests/app/TempDataFolder.h"
#include "zombies/GameEngineLayerHandler.h"
#include "zombies/ZombieGameManager.h"

// The zombie page's game layer and manager with every window and label they drive, in a headless
// player at 35 frames per second. The page starts hidden, as the page tracker leaves it.
class ZombiePageFixture : public ::testing::Test {
protected:
    static constexpr int kFps = 35;

    ZombiePageFixture() {
        // All this wiring happens while the page is inactive, so the layer and the manager have
        // their references before the first showPage wakes them.
        layer.life1 = &lives.createChild("Life1");
        layer.life2 = &lives.createChild("Life2");
        layer.life3 = &lives.createChild("Life3");
        layer.heartsWindow = &lives;
        layer.timerWindow = &timerWindow;
        layer.timerText = &timerWindow.addComponent<engine::Label>();
        layer.pointsDisplay = &label("Points");
        layer.highScoreDisplay = &label("Best");
        layer.gameInitMenu = &window("StartMenu");
        layer.pauseWindow = &window("PauseWindow");
        engine::SceneObject& over = window("GameOverWindow");
        layer.gameOverWindow = &over;
        layer.gameOverScoreValue = &over.createChild("Score").addComponent<engine::Label>();
        layer.gameOverBestValue = &over.createChild("BestLine").addComponent<engine::Label>();
        engine::SceneObject& heading = over.createChild("Heading");
        heading.addComponent<engine::Label>();
        manager.TransScript = &heading.addComponent<TranslatorScript>();
        layer.hamburgerButton = &menuButton;
        layer.usesTimer = true;
        layer.timeIsScore = true;
        auto& ambience = page.createChild("Ambience").addComponent<engine::AudioSource>();
        // With this off, the source does not start by itself when the page is shown, so any sound
        // heard comes from the layer.
        ambience.playOnAwake = false;
        layer.ambientSounds = &ambience;
        // The lengths matter to the ambience tests, which time the change of clips around the
        // opening's 2 seconds.
        layer.gameAmbience = {engine::AudioClip::silent("Opening", 2.0),
                              engine::AudioClip::silent("Loop", 8.0)};
        manager.GameManager = &layer;
    }

    void showPage() { page.setActive(true); }
    void hidePage() { page.setActive(false); }
    void frames(int n) { player.step(n); }
    void runSeconds(double s) { player.runSeconds(s); }
    double timeScale() const { return engine.time().timeScale(); }
    std::string text(const engine::Ref<engine::Label>& label) const { return label->text; }
    std::string file() const { return data.file("pumpkinZombiesSaveData.json"); }

    // Shows the page and presses the start button.
    void startRun() {
        showPage();
        // One frame passes between showing the page and starting, so the components have been
        // through an update in the start menu before the run begins.
        frames(1);
        layer.BeginGame();
    }

    // Declared first, so the folder exists before the engine is given its path and is removed only
    // after the player is gone.
    TempDataFolder data;
    engine::HeadlessPlayer player{1234};
    engine::Engine& engine = player.engine();
    engine::Scene& scene = player.createScene("Main");
    // The button belongs to the scene and not to the page, so hiding the page does not deactivate
    // it as well.
    engine::SceneObject& menuButton = scene.createObject("MenuButton");
    // The initialiser calls hiddenPage, which uses data, engine and scene, so this member has to
    // stay below those three; game, lives and timerWindow are children of the page and have to
    // stay below it.
    engine::SceneObject& page = hiddenPage();
    engine::SceneObject& game = page.createChild("Game");
    GameEngineLayerHandler& layer = game.addComponent<GameEngineLayerHandler>();
    ZombieGameManager& manager = game.addComponent<ZombieGameManager>();
    engine::SceneObject& lives = page.createChild("Hearts");
    engine::SceneObject& timerWindow = page.createChild("Timer");

private:
    // The page is hidden before its components are added, so they wake when it is first shown,
    // with the data folder in place.
    engine::SceneObject& hiddenPage() {
        // The path is set before any component exists, because the manager works out its save file
        // from it when the page is shown.
        engine.setPersistentDataPath(data.path());
        engine::SceneObject& hidden = scene.createObject("Scene");
        hidden.setActive(false);
        return hidden;
    }
    engine::SceneObject& window(const std::string& name) {
        engine::SceneObject& w = page.createChild(name);
        // Windows start closed, so one that a test finds open was opened by the layer.
        w.setActive(false);
        return w;
    }
    engine::Label& label(const std::string& name) {
        return page.createChild(name).addComponent<engine::Label>();
    }
};
