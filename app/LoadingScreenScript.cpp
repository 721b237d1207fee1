/*
 * Loads the main scene in the background and polls its progress once a frame, feeding the bar and
 * the percentage. The load is held back from activating until it reports the loaded level, and
 * progress 1 then triggers the unload and the flag that ends the loop.
 */
#include "app/LoadingScreenScript.h"

#include <cmath>
#include <string>

#include "app/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float kLoadedProgress = 0.9f;  // what a held load reports once loaded
constexpr float kMostShown = 0.99f;
constexpr float kBarStart = 0.174f;
constexpr float kBarSpan = 0.826f;

// Progress 0.45 gives 0.5, hence a bar at 0.5 * 0.826 + 0.174 = 0.587 and the text "50%".
float shownFraction(float progress) { return engine::mathf::clamp(progress / kLoadedProgress, 0, kMostShown); }

}  // namespace

float LoadingScreenScript::BarValueFor(float progress) { return shownFraction(progress) * kBarSpan + kBarStart; }

std::string LoadingScreenScript::PercentageFor(float progress) {
    return std::to_string(std::lround(shownFraction(progress) * 100)) + "%";
}

void LoadingScreenScript::onWake() {
    time().setVSyncCount(0);
    time().setTargetFrameRate(kLoadingFrameRate);
}

void LoadingScreenScript::onStart() {
    if (bSCamera) engine().destroy(*bSCamera);
    startRoutine(LoadScene(kMainSceneIndex));
}

engine::Routine LoadingScreenScript::LoadScene(int index) {
    sceneIndex = index;
    loadOperator = engine().scenes().loadAsync(sceneIndex, true);
    // Held until the loop below sees the load reach kLoadedProgress.
    loadOperator->allowSceneActivation = false;
    while (!SettingsManager::trackerFinishedInit) {
        const float progress = loadOperator->progress();
        // Compared approximately, as progress is a float that need not equal 0.9f exactly.
        if (engine::mathf::approximately(progress, kLoadedProgress) && !loadOperator->isDone())
            loadOperator->allowSceneActivation = true;
        if (slider) slider->setValue(BarValueFor(progress));
        if (text) text->text = PercentageFor(progress);
        if (engine::mathf::approximately(progress, 1)) {
            engine().scenes().unloadAsync(kLoadingSceneIndex);
            // The loop's own exit condition; the flag is static, so it outlasts this component.
            SettingsManager::trackerFinishedInit = true;
        }
        co_await engine::nextFrame();
    }
}
