#include "content/MenuCanvas.h"

#include "app/UIScanLossCountdownScript.h"
#include "content/HuntUi.h"
#include "content/InfoMenus.h"
#include "content/MainMenu.h"
#include "content/MenuKit.h"
#include "content/ParentMenus.h"
#include "content/SettingsMenus.h"
#include "content/UiBuilding.h"
#include "content/assets/DrawnOnce.h"
#include "content/assets/HuntPictures.h"
#include "content/assets/MenuPictures.h"
#include "content/assets/SoundBank.h"
#include "content/pages/PageKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "eyespy/UITrophyTierIndicator.h"
#include "menus/UIButtonFunctions.h"

namespace content {

namespace {

const engine::Color kBannerColor = engine::Color::fromBytes(214, 48, 49);  // opaque: the game's own pause menu lies under it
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
    // Just the x scale changes. The clip lasts one second at speed 1, so a countdown of five
    // seconds needs a speed of 0.2.
    track.keys = {{0, {1, 1, 1}, {}}, {1, {0, 1, 1}, {}}};
    shrink.tracks.push_back(track);
    engine::AnimatorController controller;
    controller.name = "ScanLossCountdown";
    controller.states.push_back(shrink);
    return controller;
}

// The menu sounds: a click, a softer click for going back, and the gate's failure.
void addMenuSounds(engine::SceneObject& menus, UIButtonFunctions& buttons) {
    auto& player = menus.addComponent<engine::AudioSource>();
    player.playOnAwake = false;
    pages::playThroughSoundEffects(player);
    engine::Engine& engine = menus.scene().engine();
    buttons.uISounds = {tapSound(engine, TapSound::Pop), tapSound(engine, TapSound::Ding),
                        tapSound(engine, TapSound::Buzz)};
}

// Returns the cancel button without a click handler, so that the main scene can add one once its
// pause handler exists.
engine::Button& buildScanLossBanner(const MenuKit& kit, engine::SceneObject& banner) {
    addImage(banner, kBannerColor);
    addTranslatedLabel(uiChild(banner, "Text", {0.5f, 1}, {0, -80}, {860, 130}).object(), "PageLost");
    addTranslatedLabel(uiChild(banner, "RescanPage", {0.5f, 1}, {0, -210}, {860, 130}).object(),
                       "RescanPage");
    engine::SceneObject& countdown = uiChild(banner, "Countdown", {0.5f, 0.5f}, {0, -50}, {760, 40}).object();
    addImage(countdown, kCountdownColor);
    auto& animator = countdown.addComponent<engine::Animator>();
    animator.setController(countdownController());
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    countdown.addComponent<UIScanLossCountdownScript>();
    return kit.button(banner, "CancelButton", {0.5f, 0}, {0, 100}, {360, 120}, "CancelButton",
                      MenuColor::Orange, nullptr);
}

}  // namespace

MenuCanvas buildMenuCanvas(engine::Scene& scene) {
    engine::SceneObject& menus = scene.createObject("Menus");
    menus.addComponent<engine::Canvas>().sortingOrder = 100;
    fillParent(menus);
    auto& buttons = menus.addComponent<UIButtonFunctions>();
    addMenuSounds(menus, buttons);

    const MenuPictures pictures = MenuPictures::draw();
    const MenuKit kit{menus, buttons, pictures};
    // Built first, as the windows that lead to them need them; moved in front of those below.
    const ParentMenus parent = buildParentMenus(kit);

    // The hunt's display and the achievements menu lie under the menus.
    const HuntPictures& huntPictures = drawnOnce<HuntPictures>(menus.engine(), "Content/HuntPictures");
    const HuntDisplay hunt = buildHuntDisplay(menus, buttons, huntPictures);
    const MainMenu mainMenu = buildMenuButton(kit);
    AchievementsMenu achievements =
        buildAchievementsMenu(menus, *mainMenu.menuButton, *mainMenu.menu, buttons, huntPictures);
    const InfoMenus info = buildInfoMenus(kit, parent, hunt.curtains);
    engine::SceneObject& settings = buildSettingsMenus(kit, parent, *info.credits);
    info.credits->setAsLastSibling();  // the settings open the credits too
    buildMainMenuEntries(kit, mainMenu,
                         {info.rizUru, achievements.menu, &settings, info.help, info.credits, info.purchase});
    markAchievementsEntry(achievements, *mainMenu.menu->find("AchievementsButton"), huntPictures);
    // The main menu's way to the tier choice is marked too when a tier opens.
    hunt.indicator->tierChoiceIndicators.emplace_back(
        &addNewItemMarker(*mainMenu.menu->find("RizUruButton"), {290, 55}, huntPictures.marker, info.rizUru));
    buttons.newItemMarkers = hunt.indicator->tierChoiceIndicators;
    for (engine::SceneObject* marker : {achievements.hamburgerMarker, achievements.achievementsMarker,
                                        achievements.trophyTabMarker, achievements.stickerTabMarker})
        buttons.newItemMarkers.emplace_back(marker);
    MenuCanvas out{&buttons};
    buildWrongBookScreens(kit, parent, out.wrongBookWondrousDays, out.wrongBookGlassRiddle);
    for (engine::SceneObject* inFront : {parent.leaveAppLink, parent.leaveAppMail, parent.gate,
                                         parent.deleteData, buttons.messageWindow.get()})
        inFront->setAsLastSibling();
    buildBookQuestion(kit, *info.purchase);

    engine::SceneObject& prompt =
        uiChild(menus, "PointCameraBanner", {0.5f, 0.12f}, {0, 0}, {960, 200}).object();
    addImage(prompt, kPromptColor);
    addTranslatedLabel(uiChild(prompt, "Text", {0.5f, 0.5f}, {0, 0}, {920, 180}).object(), "PointCamera");
    // Under the menu windows, whose dimmed backdrop covers it while one is open.
    prompt.setSiblingIndex(mainMenu.menu->siblingIndex());

    engine::SceneObject& banner = uiChild(menus, "ScanLossBanner", {0.5f, 0.5f}, {0, 0}, {900, 620}).object();
    out.scanLossCancel = &buildScanLossBanner(kit, banner);
    banner.setActive(false);

    out.scanLossBanner = &banner;
    out.pointCameraBanner = &prompt;
    out.menuButton = mainMenu.menuButton;
    out.hunt = hunt;
    out.achievements = achievements;
    return out;
}

}  // namespace content
