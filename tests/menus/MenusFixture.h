/*
 * Stands up a headless player and wires the menu actions to real sliders, switches, a label and a
 * mixer, so that menu tests can drive them without a canvas. The constructor redirects storage
 * into a temporary folder, then fills in the references while the "Menus" object is still hidden.
 * Derived fixtures add their own parts and activate that object themselves. The helpers read back
 * what an action left in the animators, mixer, log, platform and files.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SettingsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Log.h"
#include "engine/io/FileAccess.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menus/UIButtonFunctions.h"
#include "tests/app/TempDataFolder.h"

// A headless engine with its own data folder and the menu actions on a "Menus" object, whose
// sliders, switches and seconds label are built the way the menu canvas builds them.
class MenusFixture : public ::testing::Test {
protected:
    // The save location is static and outlives a test, so each fixture points it at its own folder
    // before "Menus" is activated.
    MenusFixture() {
        player.engine().setPersistentDataPath(data.path());
        SettingsManager::saveDataLocation = data.file("settings.json");
        buttons.appAudioMixer = mixer;
        buttons.soundVolumeSlider = &slider("Sound", -30, 0);
        buttons.musicVolumeSlider = &slider("Music", -30, 0);
        // The slider counts half seconds: 2 to 20 stands for 1 to 10 seconds, and with whole
        // numbers a value of 5 means 2.5 seconds.
        buttons.secondsSlider = &slider("Seconds", 2, 20);
        buttons.secondsSlider->setWholeNumbers(true);
        buttons.pausePageSwitch = &switchObject("PausePage");
        buttons.pauseGamesSwitch = &switchObject("PauseGames");
        engine::SceneObject& seconds = menus.createChild("SecondsDisplay");
        seconds.addComponent<engine::RectTransform>();
        buttons.secondsDisplayText = &seconds.addComponent<engine::Label>("");
    }

    engine::Slider& slider(const std::string& name, float min, float max) {
        auto& s = menus.createChild(name).addComponent<engine::Slider>();
        s.setMinValue(min);
        s.setMaxValue(max);
        return s;
    }

    engine::SceneObject& switchObject(const std::string& name) {
        engine::SceneObject& object = menus.createChild(name);
        // One Bool parameter holds the switch position. A single state is enough, because
        // switchOn() reads the parameter and not the animation.
        engine::AnimatorController controller;
        controller.parameters.push_back(
            {UIButtonFunctions::kSwitchOnParameter, engine::AnimatorParameterType::Bool});
        controller.states.push_back({"Idle"});
        object.addComponent<engine::Animator>().setController(controller);
        object.addComponent<engine::Button>();
        return object;
    }

    // The component is dereferenced unchecked, so pass only objects built by switchObject().
    static bool switchOn(const engine::SceneObject* object) {
        return object->getComponent<engine::Animator>()->getBool(UIButtonFunctions::kSwitchOnParameter);
    }
    static bool switchInteractable(const engine::SceneObject* object) {
        return object->getComponent<engine::Button>()->interactable;
    }

    // 999 lies outside the levels the sliders can give, so a missing parameter fails the
    // comparison instead of passing for a real level.
    float mixerLevel(const char* parameter) const { return mixer->getFloat(parameter).value_or(999); }
    bool warned(const std::string& text) {
        return player.engine().log().contains(text, engine::LogLevel::Warning);
    }
    engine::HeadlessPlatform& platform() { return *player.engine().system<engine::Platform>().headless(); }
    std::string fileText(const std::string& name) const {
        return engine::FileAccess::readAll(data.file(name)).value_or("<no file>");
    }

    static Settings& settings() { return SettingsManager::appSettings; }

    // Declaration order matters: the scene comes from the player, "Menus" from the scene and the
    // actions from "Menus". The folder is declared first and so destroyed last, after the engine
    // that uses it.
    TempDataFolder data;
    engine::HeadlessPlayer player;
    std::shared_ptr<engine::AudioMixer> mixer =
        engine::AudioMixer::create("AppMixer", {{"SoundEffects", SettingsManager::kSoundVolumeParameter},
                                                {"Music", SettingsManager::kMusicVolumeParameter}});
    engine::Scene& scene = player.createScene("Main");
    // Built hidden, so that the test adds what the actions find when they wake.
    engine::SceneObject& menus = hiddenObject("Menus");
    UIButtonFunctions& buttons = menus.addComponent<UIButtonFunctions>();

    engine::SceneObject& hiddenObject(const std::string& name) {
        engine::SceneObject& object = scene.createObject(name);
        // Hidden while it has no components yet, so those added later do not wake until their
        // references are set and the object is activated.
        object.setActive(false);
        return object;
    }
};
