#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ApplicationPauseHandler.h"
#include "app/SettingsManager.h"
#include "app/UIPageTargetBehavior.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/HeadlessPlayer.h"
#include "menus/UIButtonFunctions.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"

// Counts how often a page scene was shown, to tell "unchanged" from "shown afresh".
class ShowCounter : public engine::Component {
public:
    int shown = 0;
    void onEnable() override { ++shown; }
};

// Stops time when shown, like a game waiting in its start menu.
class StopsTimeWhenShown : public engine::Component {
public:
    void onEnable() override { time().setTimeScale(0); }
};

// A main scene in miniature: "Master" with two plain pages and one game page (its pause menu
// inside its scene), the banner under a menu object, the pause handler, and a scripted tracker.
class PageTrackingFixture : public ::testing::Test {
protected:
    PageTrackingFixture() {
        auto source = std::make_unique<tracking::ScriptedTrackerSource>();
        script = source.get();
        player.engine().system<tracking::TrackerSystem>().setSource(std::move(source));

        engine::SceneObject& menus = scene.createObject("Menus");
        auto& buttons = menus.addComponent<UIButtonFunctions>();
        banner = &menus.createChild("ScanLossBanner");
        banner->setActive(false);
        handler = &scene.createObject("PauseHandler").addComponent<ApplicationPauseHandler>();
        handler->buttonFunctions = &buttons;
        handler->scanLossBanner = banner;

        engine::SceneObject& master = scene.createObject("Master");
        master.setTag("Master");
        addPage(master, "PageA", false);
        addPage(master, "PageB", false);
        addPage(master, "Game", true);
    }

    void addPage(engine::SceneObject& master, const std::string& name, bool isGame) {
        engine::SceneObject& target = master.createChild(name);
        engine::SceneObject& pageScene = target.createChild("Scene");
        pageScene.setActive(false);
        pageScene.addComponent<ShowCounter>();
        if (isGame) pageScene.createChild("PauseMenu").setActive(false);
        target.addComponent<tracking::ImageTargetBehaviour>();
        auto& page = target.addComponent<UIPageTargetBehavior>();
        page.pauseHandler = handler;
        page.isGame = isGame;
        if (isGame) page.pauseMenu = pageScene.find("PauseMenu");
    }

    engine::SceneObject& sceneOf(const std::string& page) { return *player.engine().find("Master/" + page + "/Scene"); }
    bool shown(const std::string& page) { return sceneOf(page).activeSelf(); }
    int timesShown(const std::string& page) { return sceneOf(page).getComponent<ShowCounter>()->shown; }
    bool listenerPaused() { return player.engine().system<engine::AudioSystem>().listenerPaused(); }
    double timeScale() { return player.engine().time().timeScale(); }

    // The tracker reports on its next update, so each call runs one frame.
    void find(const std::string& page) {
        script->find(page);
        player.step();
    }
    void lose(const std::string& page) {
        script->lose(page);
        player.step();
    }
    void state(const std::string& page, tracking::TrackingState s) {
        script->set(page, s);
        player.step();
    }

    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene("Main");
    tracking::ScriptedTrackerSource* script = nullptr;
    engine::SceneObject* banner = nullptr;
    ApplicationPauseHandler* handler = nullptr;
};
