/*
 * Builds a complete platformer stage in code: hero, platforms, bottle, death plane, background
 * tiles, windows and the controller that links them. Everything below the page is made while it is
 * hidden, and showPage then wakes it with its fields set. Tests usually show the page, call
 * startRun and step the player, reading positions, labels and the save file through the helpers.
 * Member order matters, because the scene and its objects are created by initialisers that rely on
 * the data folder and the player declared before them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Label.h"
#include "localization/LanguageHub.h"
#include "localization/TranslatorScript.h"
#include "platformer/RanchBottleScript.h"
#include "platformer/RanchDarioScript.h"
#include "platformer/RanchDeathPlaneScript.h"
#include "platformer/RanchGameControllerScript.h"
#include "platformer/RanchLandingPuff.h"
#include "platformer/RanchPlatformScript.h"
#include "tests/app/TempDataFolder.h"

namespace platformer_test {

using engine::RigidbodyConstraints;
using engine::SceneObject;
using engine::Vec3;

// The whole platformer stage, as a page would hold it, under a page object that starts hidden.
// The game's origin is off the world origin so that every shift by it shows. One frame is one
// physics step.
class PlatformerFixture : public ::testing::Test {
protected:
    static constexpr Vec3 kOrigin{1, 0, 2};
    // In the world this is (-2, 3, 9.2). Platform 0 rests at z = 5 relative to the origin, 2.2
    // below the hero's centre.
    static constexpr Vec3 kDarioStart{-3, 3, 7.2f};  // relative to the origin
    static constexpr Vec3 kPlatformEntry{20, 3, 0};
    static constexpr Vec3 kBottleEntry{20, 3, 0};

    explicit PlatformerFixture(int platformCount = 4) {
        // The hub belongs to the scene and not to the hidden page, so it wakes now, ahead of the
        // translated labels.
        scene.createObject("LanguageHub").addComponent<LanguageHub>();
        player.step();  // the hub fills its tables and takes the language
        SceneObject& originObject = page.createChild("Origin");
        originObject.transform().setPosition(kOrigin);
        // Must be set before the platforms are built, since buildPlatform hands this origin on to
        // their scripts.
        controller.origin = &originObject;
        controller.hamburgerButton = &hamburger;
        buildWindows();
        buildDario();
        for (int i = 0; i < platformCount; ++i) buildPlatform(i);
        buildBottle();
        buildDeathPlane();
        for (int i = 0; i < 3; ++i) {
            SceneObject& tile = page.createChild("Tile" + std::to_string(i));
            // The tiles lie in a row 25.08 apart, at x = 1, 26.08 and 51.16.
            tile.transform().setPosition({kOrigin.x + 25.08f * static_cast<float>(i), -6, kOrigin.z});
            auto& body = tile.addComponent<engine::Rigidbody>();
            body.setUseGravity(false);
            controller.bGTiles.emplace_back(body);
        }
        controller.bGScrollSpeed = 2;
    }

    // Shows the page and lets the controller put everything in place (one frame later).
    void showPage() {
        page.setActive(true);
        player.step();
    }
    void hidePage() { page.setActive(false); }
    // What the start button does.
    void startRun() {
        controller.gameStartWindow->setActive(false);
        player.engine().time().setTimeScale(1);
        controller.StartGame();
    }
    void steps(int n = 1) { player.step(n); }
    // Starts a run and notes when each platform's entry wait ends, in seconds after the start.
    std::vector<double> entryTimesAfterStart() {
        // A platform that has not entered within the 200 frames keeps the value -1.
        std::vector<double> entered(controller.platforms.size(), -1);
        const double start = clock().time();
        startRun();
        for (int frame = 0; frame < 200; ++frame) {
            steps();
            for (std::size_t i = 0; i < entered.size(); ++i)
                if (entered[i] < 0 && controller.platformScripts[i]->isMoving)
                    entered[i] = clock().time() - start;
        }
        return entered;
    }
    std::string savedText() const {
        // The marker sets a missing save file apart from an empty one.
        return engine::FileAccess::readAll(data.file("ranchSaveData.json")).value_or("<none>");
    }

    engine::Input& input() { return player.engine().system<engine::Input>(); }
    engine::Time& clock() { return player.engine().time(); }
    // An index outside the platforms built throws instead of reading past the list.
    SceneObject& platform(int i) const { return *controller.platforms.at(static_cast<std::size_t>(i)); }
    RanchPlatformScript& platformScript(int i) const {
        return *platform(i).getComponent<RanchPlatformScript>();
    }
    Vec3 darioPosition() const { return dario.transform().position(); }
    // The path starts below the page and must lead to an object with a label, since neither lookup
    // is checked.
    engine::Label& labelAt(const std::string& path) const {
        return *page.find(path)->getComponent<engine::Label>();
    }

    TempDataFolder data;  // outlives the player, whose teardown still saves
    engine::HeadlessPlayer player{0, engine::Time::kFixedDeltaTime};
    // Runs after data and player are ready, as initScene uses both; moving this member above them
    // would break that.
    engine::Scene& scene = initScene();
    SceneObject& hamburger = scene.createObject("Hamburger");
    // The page is hidden before the controller is added to it on the next line, so the controller
    // does not wake half wired.
    SceneObject& page = hiddenObject("Page");
    RanchGameControllerScript& controller =
        page.createChild("Controller").addComponent<RanchGameControllerScript>();
    SceneObject& dario = page.createChild("Dario");
    // These pointers stay null until the constructor's build steps fill them in.
    RanchDarioScript* darioScript = nullptr;
    engine::AudioSource* jumpSound = nullptr;
    SceneObject* bottle = nullptr;
    SceneObject* deathPlane = nullptr;

private:
    engine::Scene& initScene() {
        // Comes before the scene exists, so that no component can load or save outside the
        // temporary folder.
        player.engine().setPersistentDataPath(data.path());
        return player.createScene("Main");
    }
    // Hidden from the start, so that its components wake with their fields set, as in a page.
    SceneObject& hiddenObject(const std::string& name) {
        SceneObject& object = scene.createObject(name);
        object.setActive(false);
        return object;
    }

    engine::Label& label(SceneObject& parent, const std::string& name, const std::string& key = {}) {
        SceneObject& object = parent.createChild(name);
        auto& text = object.addComponent<engine::Label>();
        // Without a key the label stays plain text, as the score values need; with one, a
        // translator sits beside it on the same object.
        if (!key.empty()) object.addComponent<TranslatorScript>().plaintextKey = key;
        return text;
    }

    void buildWindows() {
        SceneObject& hud = page.createChild("Hud");
        controller.scoreDisplay = &label(hud, "Score");
        controller.highScoreDisplay = &label(hud, "Best");
        controller.gameStartWindow = &page.createChild("StartWindow");
        controller.gamePauseWindow = &page.createChild("PauseWindow");
        SceneObject& over = page.createChild("GameOverWindow");
        controller.gameOverWindow = &over;
        // The translator is found through the label because both are on one object. It exists only
        // because a key is passed here.
        controller.gameOverText = label(over, "Heading", "GameOver").getComponent<TranslatorScript>();
        controller.gameOverScoreValue = &label(over, "ScoreValue");
        controller.gameOverBestValue = &label(over, "BestValue");
    }

    void buildDario() {
        dario.setTag("Player");
        auto& body = dario.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        // Leaves z as the hero's one free direction, so jumping and falling run along z while x
        // and y stay fixed.
        body.setConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
                            RigidbodyConstraints::FreezeRotation);
        auto& capsule = dario.addComponent<engine::CapsuleCollider>();
        // Lays the capsule along z, the direction of the jump. At a height of 1.6 it reaches 0.8
        // below the centre, so at the start its lower end is at 7.2 - 0.8 = 6.4 relative to the
        // origin, clear of platform 0.
        capsule.setDirection(2);
        capsule.setRadius(0.4f);
        capsule.setHeight(1.6f);
        jumpSound = &dario.addComponent<engine::AudioSource>();
        // Keeps the sound silent when the page is shown, so that a playing sound means a jump.
        jumpSound->playOnAwake = false;
        jumpSound->clip = engine::AudioClip::silent("jump", 0.3);
        darioScript = &dario.addComponent<RanchDarioScript>();
        darioScript->darioRB = &body;
        // After the hero's script, so a gravity he sets in a step pulls in that same step.
        darioScript->localGravity = &dario.addComponent<engine::ConstantForce>();
        darioScript->cloudParticles = {"Puff",
                                       [](SceneObject& puff) { puff.addComponent<RanchLandingPuff>(); }};
        controller.dario = &dario;
        controller.darioRigidbody = &body;
    }

    // Platform 0 rests under the hero's start; the others rest further along, apart in height.
    void buildPlatform(int index) {
        SceneObject& platformObject = page.createChild("Platform" + std::to_string(index));
        platformObject.setTag("Platform");
        auto& body = platformObject.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        // The large mass keeps a landing hero from noticeably changing the platform's speed.
        body.setMass(1000);
        // Leaves x free, so a platform can slide sideways but is not pushed down or tilted by the
        // hero.
        body.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                            RigidbodyConstraints::FreezeRotation);
        platformObject.addComponent<engine::BoxCollider>().setSize({1, 1, 0.5f});
        // A separate trigger marks the landing zone and carries the tag itself, since it is an
        // object of its own. It spans z from 0.35 - 0.15 = 0.2 to 0.5 above the platform's centre,
        // while the solid box ends at 0.25, so the hero enters it just before touching down.
        SceneObject& top = platformObject.createChild("Top");
        top.setTag("Platform");
        auto& trigger = top.addComponent<engine::BoxCollider>();
        trigger.setTrigger(true);
        trigger.setSize({1, 1, 0.3f});
        trigger.setCenter({0, 0, 0.35f});
        auto& script = platformObject.addComponent<RanchPlatformScript>();
        script.origin = controller.origin;
        script.platformRB = &body;
        const float i = static_cast<float>(index);
        // Relative to the origin, platform 1 rests at (20, 3, -4), platform 2 at (32, 3, 0) and
        // platform 3 at (44, 3, 4).
        script.initialPosition = index == 0 ? Vec3{-3, 3, 5} : Vec3{8 + 12 * i, 3, -8 + 4 * i};
        // The platforms share one entry point, so their scripts must keep them from entering
        // together.
        script.resetPosition = kPlatformEntry;
        controller.platforms.emplace_back(platformObject);
    }

    void buildBottle() {
        bottle = &page.createChild("Bottle");
        auto& body = bottle->addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        auto& sphere = bottle->addComponent<engine::SphereCollider>();
        // As a trigger, the bottle reports the contact without pushing the hero aside.
        sphere.setTrigger(true);
        sphere.setRadius(0.5f);
        auto& sound = bottle->addComponent<engine::AudioSource>();
        sound.playOnAwake = false;
        sound.clip = engine::AudioClip::silent("catch", 0.3);
        auto& script = bottle->addComponent<RanchBottleScript>();
        // The bottle and the controller point at each other, so the controller must exist first,
        // which the member order ensures.
        script.gameController = &controller;
        script.startingPosition = kBottleEntry;
        script.ranchRB = &body;
        controller.ranchBottle = bottle;
    }

    void buildDeathPlane() {
        deathPlane = &page.createChild("DeathPlane");
        // In the world the plane is centred at z = 2 - 12 = -10 and is 1 thick, so its upper face
        // lies at -9.5. The lowest resting platform is at z = -2, well above it.
        deathPlane->transform().setPosition({kOrigin.x, 3, kOrigin.z - 12});
        // The width of 200 reaches from x = -99 to 101, and the 10 along y covers -2 to 8, around
        // the y = 3 on which the hero and platforms sit.
        deathPlane->addComponent<engine::BoxCollider>().setSize({200, 10, 1});
        deathPlane->addComponent<RanchDeathPlaneScript>().controller = &controller;
    }
};

}  // namespace platformer_test
