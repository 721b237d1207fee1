/*
 * Builds a small headless scene in which page scripts can be tested with real taps instead of
 * direct calls. A derived fixture adds its script to the hidden page and fills its fields in its
 * constructor; the test then calls showPage(), and a tap goes from a page point through the camera
 * to a screen point and into the input system. Frames are stepped inside these helpers, so a test
 * can check results as soon as they return.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/TempDataFolder.h"

// A page lying at the origin with a surface on its own layer (larger than the camera's view, so
// every tap meets it), a camera 30 units above looking straight down, and a hidden page scene for
// the component under test.
class PageSurfaceFixture : public ::testing::Test {
protected:
    // The scene comes from player, so player must be declared before scene; members are built in
    // the order of their declaration.
    explicit PageSurfaceFixture(int surfaceLayer) : scene(player.createScene("Main")) {
        // Set before a page is shown, so that what the scripts load and save stays in this test's
        // own folder.
        player.engine().setPersistentDataPath(data.path());
        engine::SceneObject& cameraObject = scene.createObject("Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 30, 0});
        cameraObject.transform().setEulerAngles({90, 0, 0});
        camera = &cameraObject.addComponent<engine::Camera>();

        page = &scene.createObject("PageScene");
        // The page is hidden before anything is added to it, which gives derived fixtures time to
        // fill in their script.
        page->setActive(false);
        engine::SceneObject& surface = page->createChild("Surface");
        surface.setLayer(surfaceLayer);
        // The box is very thin, so a ray aimed at a page point at y 0 meets the surface almost
        // exactly there.
        surface.addComponent<engine::BoxCollider>().setSize({80, 0.02f, 80});
        // The scripts measure their allowed area from this object; tests move it to show that the
        // limits move along.
        origin = &page->createChild("Origin");
    }

    void showPage() {
        page->setActive(true);
        player.step();
    }
    void hidePage() {
        page->setActive(false);
        player.step();
    }

    // Projects with the camera as it stands now, so a test can turn the camera and still name the
    // page point it wants to hit.
    engine::Vec2 screenPointOf(engine::Vec3 world) const {
        const engine::Vec3 onScreen = camera->worldToScreenPoint(world);
        return {onScreen.x, onScreen.y};
    }
    // A finger taps the page where it shows the point.
    void tapPage(engine::Vec3 world) { tapScreen(screenPointOf(world)); }
    void tapScreen(engine::Vec2 point) {
        // The tap is only queued here; the two frames after it let the script see it and act on
        // it.
        player.engine().system<engine::Input>().tap(point);
        player.step(2);
    }

    // An object drawn by a sprite renderer, as the stickers and splats are.
    static engine::SpriteRenderer& addSprite(engine::SceneObject& object) {
        auto& renderer = object.addComponent<engine::SpriteRenderer>();
        // Every object gets a new sprite, so two objects can be told apart by their pictures.
        renderer.sprite = engine::Sprite::create(engine::Texture::create(4, 4));
        return renderer;
    }

    // A full-screen UI element that takes every touch.
    engine::SceneObject& coverScreenWithUI() {
        // The canvas belongs to the scene and not to the page, so hiding the page does not remove
        // it. The caller can switch off the returned object to let taps through again.
        engine::SceneObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& rect = canvas.addComponent<engine::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        canvas.addComponent<engine::Image>();
        return canvas;
    }

    // Compares axis by axis, not by distance. The default tolerance suits copied values; positions
    // that went through a screen tap need about 0.01 to 0.02. A NaN fails, because its comparison
    // is false.
    static ::testing::AssertionResult near(engine::Vec3 actual, engine::Vec3 expected,
                                           float tolerance = 1e-4f) {
        const engine::Vec3 d = actual - expected;
        if (std::abs(d.x) <= tolerance && std::abs(d.y) <= tolerance && std::abs(d.z) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
               << ", " << expected.y << ", " << expected.z << ")";
    }
    // Compares the angle between the two turns, since different Euler angles can describe the same
    // turn.
    static ::testing::AssertionResult sameTurn(engine::Quat actual, engine::Quat expected) {
        const float degrees = engine::Quat::angle(actual, expected);
        if (degrees < 0.05f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "turned " << degrees << "° away";
    }

    // Members are destroyed in reverse order, so the player is gone before the folder it writes
    // to.
    TempDataFolder data;
    engine::HeadlessPlayer player;
    engine::Scene& scene;
    engine::Camera* camera = nullptr;
    engine::SceneObject* page = nullptr;
    engine::SceneObject* origin = nullptr;
};
