#include "content/MenuCanvas.h"

#include "app/UIScanLossCountdownScript.h"
#include "content/UiBuilding.h"
#include "content/assets/HuntPictures.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/UIButtonFunctions.h"

namespace content {

namespace {

const engine::Color kBannerColor = engine::Color::fromBytes(214, 48, 49, 230);
const engine::Color kCountdownColor = engine::Color::fromBytes(255, 234, 167);
const engine::Color kPromptColor = engine::Color::fromBytes(9, 132, 227, 220);

// One second at speed 1, on unscaled time so it plays while the app is paused: the bar shrinks
// from full width to nothing.
engine::AnimatorController countdownController() {
    engine::AnimatorState shrink;
    shrink.name = "Countdown";
    shrink.length = 1;
    engine::PropertyTrack track;
    track.property = engine::TrackProperty::LocalScale;
    track.keys = {{0, {1, 1, 1}, {}}, {1, {0, 1, 1}, {}}};
    shrink.tracks.push_back(track);
    engine::AnimatorController controller;
    controller.name = "ScanLossCountdown";
    controller.states.push_back(shrink);
    return controller;
}

}  // namespace

MenuCanvas buildMenuCanvas(engine::Scene& scene) {
    engine::SceneObject& menus = scene.createObject("Menus");
    menus.addComponent<engine::Canvas>().sortingOrder = 100;
    auto& area = menus.addComponent<engine::RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    auto& buttons = menus.addComponent<UIButtonFunctions>();

    // The hunt's display and the achievements menu lie under the banners.
    const HuntPictures huntPictures = HuntPictures::draw();
    const HuntDisplay hunt = buildHuntDisplay(menus, buttons, huntPictures);
    const AchievementsMenu achievements = buildAchievementsMenu(menus, buttons, huntPictures);

    engine::SceneObject& prompt = uiChild(menus, "PointCameraBanner", {0.5f, 0.12f}, {0, 0}, {960, 200}).object();
    addImage(prompt, kPromptColor);
    addTranslatedLabel(uiChild(prompt, "Text", {0.5f, 0.5f}, {0, 0}, {920, 180}).object(), "PointCamera");

    engine::SceneObject& banner = uiChild(menus, "ScanLossBanner", {0.5f, 0.5f}, {0, 0}, {900, 360}).object();
    addImage(banner, kBannerColor);
    addTranslatedLabel(uiChild(banner, "Text", {0.5f, 0.65f}, {0, 0}, {860, 140}).object(), "PageLost");
    engine::SceneObject& countdown = uiChild(banner, "Countdown", {0.5f, 0.25f}, {0, 0}, {760, 40}).object();
    addImage(countdown, kCountdownColor);
    auto& animator = countdown.addComponent<engine::Animator>();
    animator.setController(countdownController());
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    countdown.addComponent<UIScanLossCountdownScript>();
    banner.setActive(false);

    return {&buttons, &banner, &prompt, hunt, achievements};
}

}  // namespace content
