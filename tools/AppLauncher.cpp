/*
 * Sets up a headless player with a data folder, a scripted tracker source and the app's scenes,
 * then steps it through start-up. Call useCamera, if wanted, and open before runUntilStarted.
 */
#include "tools/AppLauncher.h"

#include "app/SettingsManager.h"
#include "content/ContentScenes.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"
#include "tracking/camera/CameraTrackerSource.h"

AppLauncher::AppLauncher(const std::string& dataFolder, std::uint32_t seed) : player_(seed) {
    engine().setPersistentDataPath(dataFolder);
    auto source = std::make_unique<tracking::ScriptedTrackerSource>();
    // Taken before the move, since the tracker system owns the source afterwards.
    tracker_ = source.get();
    engine().system<tracking::TrackerSystem>().setSource(std::move(source));
    content::registerAppScenes(engine().scenes());
}

void AppLauncher::useCamera(std::unique_ptr<tracking::CameraTrackerSource> camera) {
    camera_ = camera.get();
    // The scripted source is being replaced, so tracker() must not be called from here on.
    tracker_ = nullptr;
    engine().system<tracking::TrackerSystem>().setSource(std::move(camera));
}

void AppLauncher::open() { engine().scenes().loadNow(content::kLoadingSceneIndex); }

bool AppLauncher::started() {
    // Both are needed: the tracker has finished its set-up and the loading scene has gone.
    return SettingsManager::trackerFinishedInit &&
           player_.engine().scenes().sceneByBuildIndex(content::kLoadingSceneIndex) == nullptr;
}

bool AppLauncher::runUntilStarted() {
    for (int frame = 0; frame < kMaxStartFrames && !started(); ++frame) player_.step();
    return started();
}
