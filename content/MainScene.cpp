#include "content/MainScene.h"

#include "app/ApplicationPauseHandler.h"
#include "app/SettingsManager.h"
#include "content/HuntMapContent.h"
#include "content/HuntPages.h"
#include "content/MenuCanvas.h"
#include "content/PageMusic.h"
#include "content/PageTargets.h"
#include "content/PhotoContent.h"
#include "content/ReadAloudContent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "huntmap/UIHuntMap.h"
#include "localization/LanguageHub.h"
#include "matchit/MatchItGameManager.h"
#include "menus/UIButtonFunctions.h"
#include "partypopper/GameManagePie.h"
#include "platformer/RanchGameControllerScript.h"
#include "progress/AchievementsManager.h"
#include "progress/UIHighScoreDisplay.h"
#include "stickers/StickerGameScript.h"
#include "tracking/ARCamera.h"
#include "zombies/GameEngineLayerHandler.h"
#include "zombies/ZombieGameManager.h"

namespace content {

void buildMainScene(engine::Scene& scene) {
    engine::SceneObject& camera = scene.createObject("ARCamera");
    camera.setTag("MainCamera");
    camera.addComponent<tracking::ARCamera>();
    // Held above the table, looking down at the page in view (at the origin) so that it fills the
    // portrait view. The tracker moves it once a page is seen with a pose.
    camera.transform().setPosition({0, 27.72f, -16.f});
    camera.transform().setEulerAngles({60, 0, 0});
    auto& cameraView = camera.addComponent<engine::Camera>();
    cameraView.backgroundColor = engine::Color::fromBytes(30, 30, 36);

    engine::SceneObject& settings = scene.createObject("SettingsManager");
    auto& settingsManager = settings.addComponent<SettingsManager>();
    settingsManager.appAudioMixer =
        engine::AudioMixer::create("AppMixer", {{"Master", ""},
                                                {"SoundEffects", SettingsManager::kSoundVolumeParameter},
                                                {"Music", SettingsManager::kMusicVolumeParameter}});

    scene.createObject("LanguageHub").addComponent<LanguageHub>();
    auto& achievements = scene.createObject("AchievementsManager").addComponent<AchievementsManager>();

    MenuCanvas menus = buildMenuCanvas(scene);
    menus.buttonFunctions->appAudioMixer = settingsManager.appAudioMixer;

    auto& pauseHandler =
        scene.createObject("ApplicationPauseHandler").addComponent<ApplicationPauseHandler>();
    pauseHandler.buttonFunctions = menus.buttonFunctions;
    pauseHandler.scanLossBanner = menus.scanLossBanner;
    // Cancelling the countdown hides the lost page at once.
    menus.scanLossCancel->onClick.add([&pauseHandler] { pauseHandler.UnpauseFromScanGain(true); });

    buildPageTargets(scene, pauseHandler, menus);

    // The save-file set-up reaches every game's controller on its page, shown or not.
    const engine::SceneObject& master = *scene.engine().find("Master");
    buildReadAloud(scene, *scene.engine().find("Master"), *scene.engine().find("Menus"), *menus.buttonFunctions,
                   settingsManager.appAudioMixer);
    buildPhotoButton(*scene.engine().find("Menus"), *scene.engine().find("Master"), settingsManager.appAudioMixer);
    addPageMusic(*scene.engine().find("Master"), buildMusic(scene));
    buildHuntPages(*scene.engine().find("Master"),
                   {menus.hunt.indicator, menus.hunt.curtains, &cameraView,
                    menus.achievements.hamburgerMarker, menus.achievements.achievementsMarker,
                    menus.achievements.trophyTabMarker, menus.achievements.stickerTabMarker});
    if (engine::SceneObject* map = scene.engine().find("Menus/RizUruMenu/Panel/HuntMap"))
        connectHuntMap(*map->getComponent<UIHuntMap>(), master);
    for (UIHighScoreDisplay* score :
         menus.achievements.menu->getComponentsInChildren<UIHighScoreDisplay>(true))
        score->achievementsManager = &achievements;
    menus.buttonFunctions->achievementsManager = &achievements;
    achievements.matchItSaveSource = master.getComponentInChildren<MatchItGameManager>(true);
    achievements.stickerSaveSource = master.getComponentInChildren<StickerGameScript>(true);
    achievements.ranchSaveSource = master.getComponentInChildren<RanchGameControllerScript>(true);
    achievements.pieSaveSource = master.getComponentInChildren<GameManagePie>(true);
    achievements.zombieSaveSource = master.getComponentInChildren<ZombieGameManager>(true);
    // The zombie page hides the app's menu button while it is up (its pause button sits there).
    if (auto* zombieGame = master.getComponentInChildren<GameEngineLayerHandler>(true))
        zombieGame->hamburgerButton = menus.menuButton;
    // So do the Divaz-Iz boards, whose pause button sits there too.
    for (MatchItGameManager* board : master.getComponentsInChildren<MatchItGameManager>(true))
        board->hamburgerButton = menus.menuButton;
    // And the party-favour page, for the same reason.
    if (auto* partyGame = master.getComponentInChildren<GameManagePie>(true))
        partyGame->hamburgerButton = menus.menuButton;
    // And the platformer's.
    if (auto* ranchGame = master.getComponentInChildren<RanchGameControllerScript>(true))
        ranchGame->hamburgerButton = menus.menuButton;
}

}  // namespace content
