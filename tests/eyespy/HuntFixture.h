/*
 * Builds the scene that the hunt tests play in, by code instead of from stored scene data. The
 * constructor sets the save path, then the camera, then the display and last the page, and each
 * part holds plain pointers to the parts made before it, so this order matters. Once built, the
 * page and the display are both off; showPage() starts the hunt and tapItem() plays it. The record
 * itself comes from ProgressFixture, and tests change it between construction and showPage().
 */
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "eyespy/HiddenItemScene.h"
#include "eyespy/HiddenItemScript.h"
#include "eyespy/UIResetEyeSpy.h"
#include "eyespy/UITrophyTierIndicator.h"
#include "tests/progress/ProgressFixture.h"

// A page with a hunt scene (one hidden box per tier, lying on the page), a camera above it and
// the heads-up display with its selector and markers, as the app wires them.
class HuntFixture : public ProgressFixture {
protected:
    using Tier = HiddenItemScript::Tier;
    using Type = HiddenItemScript::Type;

    // player belongs to the base class and so exists before scene is made from it. The pointer
    // members get their nullptr defaults before this body runs, so what the two build methods
    // store in them stays.
    HuntFixture() : scene(player.createScene("Main")) {
        AchievementsManager::saveDataLocation = data.file("achievements.json");
        engine::SceneObject& camera = scene.createObject("Camera");
        camera.setTag("MainCamera");
        // Turned 90 degrees about x at a height of 30, the camera looks straight down on the page,
        // where the hidden boxes lie at a height of 0.5.
        camera.transform().setPosition({0, 30, 0});
        camera.transform().setEulerAngles({90, 0, 0});
        sceneCamera = &camera.addComponent<engine::Camera>();
        buildDisplay();
        buildPage();
    }

    // Makes a child pinned to one point of its parent. Because both anchors are the same point,
    // sizeDelta is the object's actual size; with separate anchors it would be added to the
    // stretch between them.
    engine::RectTransform& uiObject(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                                    engine::Vec2 size = {100, 100}) {
        auto& rect = parent.createChild(name).addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.sizeDelta = size;
        return rect;
    }
    engine::Image& image(engine::SceneObject& parent, const std::string& name,
                         engine::Vec2 anchor = {0.5f, 0.5f}) {
        return uiObject(parent, name, anchor).object().addComponent<engine::Image>();
    }
    // Each call makes a new sprite, so a test that compares sprite pointers can tell which tier's
    // or icon's sprite was picked. The texture's contents play no part.
    static std::shared_ptr<engine::Sprite> sprite() {
        return engine::Sprite::create(engine::Texture::create(4, 4));
    }

    void buildDisplay() {
        engine::SceneObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        // The canvas area is stretched between its corners, so children given fractional anchors
        // spread over the full screen.
        auto& area = canvas.addComponent<engine::RectTransform>();
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
        area.sizeDelta = {0, 0};
        markers = &canvas.createChild("Markers");
        // Markers start off, so one that is on after a tap was switched on by the hunt, unless the
        // test did it. buildPage() looks them up again by these names, which must stay the same in
        // both places.
        for (const char* name : {"Hamburger", "Achievements", "TrophyTab", "StickerTab"}) {
            markers->createChild(name).setActive(false);
        }
        hud = &uiObject(canvas, "EyeSpyUI", {0.5f, 0.5f}, {0, 0}).object();
        indicator = &hud->addComponent<UITrophyTierIndicator>();
        // The lens, and the moving indicator below it, are children of this window, so closing the
        // window hides them as well until the indicator is moved to the top middle anchor.
        engine::SceneObject& window = uiObject(*hud, "PregameWindow", {0.5f, 0.5f}, {600, 600}).object();
        indicator->pregameWindow = &window;
        indicator->windowMagnifyingLensTransform = &uiObject(window, "Lens", {0.5f, 0.6f}).object();
        indicator->lensSprite = &image(window, "LensImage");
        indicator->iconSprite = &image(window, "IconImage");
        indicator->handleSprite = &image(window, "HandleImage");
        indicator->topMidAnchorTransform = &uiObject(*hud, "TopMidAnchor", {0.5f, 1}).object();
        engine::SceneObject& moving =
            uiObject(*indicator->windowMagnifyingLensTransform, "TopMid", {0.5f, 0.5f}).object();
        indicator->topMidIndicatorTransform = &moving;
        indicator->topMidIndicatorLens = &image(moving, "Lens");
        indicator->topMidIndicatorIcon = &image(moving, "Icon");
        indicator->topMidIndicatorStarFrame = &image(moving, "StarFrame");
        indicator->checkMark = &moving.createChild("CheckMark");
        engine::SceneObject& starRow = uiObject(moving, "Stars", {0.5f, 0}).object();
        for (std::size_t i = 0; i < 3; ++i) {
            engine::SceneObject& slot = uiObject(starRow, "Slot" + std::to_string(i), {0.5f, 0.5f}).object();
            indicator->starGlows[i] = &slot.createChild("Glow");
            engine::Image& star = image(slot, "Star");
            // The controller has the one trigger and a single state with no transition out of it.
            // Nothing uses the trigger up, so a test can still see it set some steps after the
            // star was found.
            engine::AnimatorController controller;
            controller.parameters.push_back({"FallInPlace"});
            controller.states.push_back({"Waiting"});
            star.object().addComponent<engine::Animator>().setController(std::move(controller));
            indicator->stars[i] = &star;
        }
        // Index 0 is bronze, 1 silver and 2 gold in all four sprite lists, the same numbering as
        // currentTrophyTier.
        for (std::size_t tier = 0; tier < 3; ++tier) {
            indicator->lensSprites[tier] = sprite();
            indicator->handleSprites[tier] = sprite();
            indicator->starFrameSprites[tier] = sprite();
            indicator->starSprites[tier] = sprite();
        }
        for (auto& icon : indicator->iconSprites) icon = sprite();

        engine::SceneObject& selector = uiObject(canvas, "TierSelector", {0.5f, 0.2f}, {600, 200}).object();
        tierSelector = &selector;
        indicator->bronzeButton =
            &uiObject(selector, "Bronze", {0.2f, 0.5f}).object().addComponent<engine::Button>();
        indicator->bronzePlate = &uiObject(indicator->bronzeButton->object(), "Plate", {0.5f, 0.5f}).object();
        indicator->silverButton =
            &uiObject(selector, "Silver", {0.5f, 0.5f}).object().addComponent<engine::Button>();
        indicator->silverPlate = &image(indicator->silverButton->object(), "Plate");
        indicator->silverText = &indicator->silverButton->object().createChild("Text");
        indicator->silverLock = &indicator->silverButton->object().createChild("Lock");
        indicator->goldButton =
            &uiObject(selector, "Gold", {0.8f, 0.5f}).object().addComponent<engine::Button>();
        indicator->goldPlate = &image(indicator->goldButton->object(), "Plate");
        indicator->goldText = &indicator->goldButton->object().createChild("Text");
        indicator->goldLock = &indicator->goldButton->object().createChild("Lock");
        // The display goes off only after it is fully wired, so that a test seeing it on knows the
        // page did that.
        hud->setActive(false);

        // The reset script comes last in the display because it needs both the indicator and the
        // selector, which it puts back when ResetEyeSpy() is called.
        curtains = &canvas.createChild("EyeSpyMenu").addComponent<UIResetEyeSpy>();
        curtains->tierIndicatorScript = indicator;
        curtains->tierSelectorDropdown = &selector;
    }

    void buildPage() {
        page = &scene.createObject("PageScene");
        // The page is switched off before any component is added. Otherwise the scene script and
        // the items could wake with their pointers still unset.
        page->setActive(false);
        huntScene = &page->addComponent<HiddenItemScene>();
        huntScene->eyeSpyUI = hud;
        huntScene->curtainsScript = curtains;
        // The list index is the tier: bronze Horse, silver Glasses, gold TopHat. With starPosition
        // 2, the bronze item is Star(0, 2, 2) in the record and the gold one Star(2, 4, 2).
        const Type types[] = {Type::Horse, Type::Glasses, Type::TopHat};
        for (std::size_t tier = 0; tier < 3; ++tier) {
            engine::SceneObject& hidden = page->createChild("Hidden" + std::to_string(tier));
            hidden.setLayer(engine::Layers::HiddenObject);
            // All three boxes share one place. That works because the page shows a single item at
            // a time, so a tap there meets only the one being hunted.
            hidden.transform().setPosition({2, 0.5f, -3});
            hidden.addComponent<engine::BoxCollider>();
            auto& item = hidden.addComponent<HiddenItemScript>();
            item.difficultyTier = static_cast<Tier>(tier);
            item.trophyType = types[tier];
            item.starPosition = 2;
            item.eyeSpyUI = indicator;
            item.sceneCamera = sceneCamera;
            item.trophy = &hidden.createChild("Trophy");
            // The trophy starts hidden, which lets a test take its appearance as the sign that a
            // tap found the item.
            item.trophy->setActive(false);
            item.hamburgerButtonIndicator = markers->find("Hamburger");
            item.achievementButtonIndicator = markers->find("Achievements");
            item.trophyTabIndicator = markers->find("TrophyTab");
            item.stickerTabIndicator = markers->find("StickerTab");
            huntScene->hiddenObjects[tier] = &hidden;
            items[tier] = &item;
        }
    }

    // The page is found; the player starts the hunt (the window closes).
    void showPage() {
        // The window is closed after the step, since switching the page on is what puts it up.
        // Closing it earlier could be undone, and while open it may lie between a tap and the
        // item.
        page->setActive(true);
        player.step();
        indicator->pregameWindow->setActive(false);
    }

    void tapItem(std::size_t tier) {
        // The item must be the one for the current tier, as the other two are inactive. A failed
        // ASSERT leaves only this helper, so the calling test goes on and its own checks fail too.
        // Two steps let the tap run its course.
        ASSERT_TRUE(input().tapObject(items[tier]->object()));
        player.step(2);
    }
    engine::Input& input() { return player.engine().system<engine::Input>(); }
    // The name must be one of the four made in buildDisplay(), as the pointer found is used
    // straight away. It reads the marker's own flag, not whether its parents are on.
    bool markerShown(const char* name) const { return markers->find(name)->activeSelf(); }

    // The objects belong to the scene and live as long as the player; these members only point at
    // them and must not be deleted.
    engine::Scene& scene;
    engine::Camera* sceneCamera = nullptr;
    engine::SceneObject* markers = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* page = nullptr;
    engine::SceneObject* tierSelector = nullptr;
    UITrophyTierIndicator* indicator = nullptr;
    UIResetEyeSpy* curtains = nullptr;
    HiddenItemScene* huntScene = nullptr;
    HiddenItemScript* items[3] = {};
};
