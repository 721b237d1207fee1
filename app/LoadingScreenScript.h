#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

// The loading scene's loader: loads the main scene beside itself behind a progress bar, lets it
// activate once loaded, then unloads the loading scene.
class LoadingScreenScript : public engine::Component {
public:
    static constexpr int kLoadingFrameRate = 30;
    static constexpr int kLoadingSceneIndex = 0;
    static constexpr int kMainSceneIndex = 1;

    engine::Ref<engine::SceneObject> bSCamera;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> text;

    // The bar never starts empty: it shows 0.174 at no progress and at most 0.99174.
    static float BarValueFor(float progress);
    // The percentage, rounded, never above 99%.
    static std::string PercentageFor(float progress);

    void onWake() override;
    void onStart() override;
    engine::Routine LoadScene(int sceneIndex);

private:
    int sceneIndex = kMainSceneIndex;
    std::shared_ptr<engine::AsyncOperation> loadOperator;
};
