#include "content/MainScene.h"

#include "app/ApplicationPauseHandler.h"
#include "app/SettingsManager.h"
#include "content/MenuCanvas.h"
#include "content/PageTargets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "menus/UIButtonFunctions.h"
#include "tracking/ARCamera.h"

namespace content {

void buildMainScene(engine::Scene& scene) {
    engine::SceneObject& camera = scene.createObject("ARCamera");
    camera.setTag("MainCamera");
    camera.addComponent<tracking::ARCamera>();

    engine::SceneObject& settings = scene.createObject("SettingsManager");
    settings.addComponent<SettingsManager>().appAudioMixer = engine::AudioMixer::create(
        "AppMixer", {{"Master", ""},
                     {"SoundEffects", SettingsManager::kSoundVolumeParameter},
                     {"Music", SettingsManager::kMusicVolumeParameter}});

    MenuCanvas menus = buildMenuCanvas(scene);

    auto& pauseHandler = scene.createObject("ApplicationPauseHandler").addComponent<ApplicationPauseHandler>();
    pauseHandler.buttonFunctions = menus.buttonFunctions;
    pauseHandler.scanLossBanner = menus.scanLossBanner;

    buildPageTargets(scene, pauseHandler);
}

}  // namespace content
