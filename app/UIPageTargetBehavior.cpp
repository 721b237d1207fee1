#include "app/UIPageTargetBehavior.h"

#include "app/ApplicationPauseHandler.h"
#include "app/SettingsManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "tracking/ImageTargetBehaviour.h"

using tracking::TrackingState;

namespace {

// Music and the menus' click source ignore the listener pause; every other sound stops with it.
void setListenerPaused(engine::Engine& engine, bool paused) {
    engine.system<engine::AudioSystem>().setListenerPaused(paused);
}

}  // namespace

void UIPageTargetBehavior::onWake() {
    mTrackableBehaviour = getComponent<tracking::ImageTargetBehaviour>();
    if (mTrackableBehaviour)
        mTrackableBehaviour->RegisterTrackableEventHandler(
            *this, [this](TrackingState previous, TrackingState current) { OnTrackableStateChanged(previous, current); });

    sceneMasters.clear();
    engine::SceneObject* master = engine().findWithTag(kMasterTag);
    if (!master) {
        log().warning(object().name() + ": no object tagged \"Master\"; page scenes cannot be switched");
        return;
    }
    // A page without children yields a null entry, which OnPageFound skips.
    for (engine::SceneObject* page : master->children())
        sceneMasters.emplace_back(page->childCount() > 0 ? &page->child(0) : nullptr);
}

engine::SceneObject* UIPageTargetBehavior::ownScene() const {
    return object().childCount() > 0 ? &object().child(0) : nullptr;
}

void UIPageTargetBehavior::OnTrackableStateChanged(TrackingState previousStatus, TrackingState newStatus) {
    // Detected and Tracked both count as found, so OnPageFound can run again for a page already on
    // show. Only Tracked to NoPose is a loss; Detected to NoPose changes nothing.
    if (newStatus == TrackingState::Detected || newStatus == TrackingState::Tracked)
        OnPageFound();
    else if (previousStatus == TrackingState::Tracked && newStatus == TrackingState::NoPose)
        OnPageLost();
}

void UIPageTargetBehavior::OnPageFound() {
    engine::SceneObject* scene = ownScene();
    if (!scene) return;
    const bool alreadyShown = scene->activeSelf();
    if (!alreadyShown)
        for (const auto& other : sceneMasters)
            if (other) other->setActive(false);
    if (pauseHandler) {
        // Back during its countdown (or reported again), a game stays in its own pause menu; a
        // newly shown page always starts with time running, and its scene may stop it again.
        pauseHandler->isGame = alreadyShown && isGame;
        pauseHandler->UnpauseFromScanGain(false);
    }
    setListenerPaused(engine(), false);
    // Activated last: any earlier, and the unpausing above could undo a time stop made by the
    // scene as it starts.
    if (!alreadyShown) scene->setActive(true);
}

void UIPageTargetBehavior::OnPageLost() {
    engine::SceneObject* scene = ownScene();
    // Only the page on screen can be lost; a page that another page has replaced is already gone.
    if (!scene || !scene->activeSelf()) return;
    const Settings& settings = SettingsManager::appSettings;
    if (settings.pausePageAlways || (settings.pauseGamesOnly && isGame))
        PauseForLostPage(*scene);
    else
        scene->setActive(false);
}

void UIPageTargetBehavior::PauseForLostPage(engine::SceneObject& scene) {
    // A game whose time already stands still gets no pause menu from here.
    const bool gameRunning = isGame && time().timeScale() != 0;
    if (gameRunning && pauseMenu) pauseMenu->setActive(true);
    if (!pauseHandler) return;
    pauseHandler->PauseFromScanLoss(scene);
    setListenerPaused(engine(), true);
}
