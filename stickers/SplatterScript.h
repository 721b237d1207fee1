#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

// The ketchup page: every tap squirts a ketchup or mustard splat onto the page, each drawn above
// the ones before, for as long as the page is up. The splats go when the page goes.
class SplatterScript : public engine::Component {
public:
    static constexpr const char* kPageLayer = "KetchupPage";
    static constexpr float kMaxRayLength = 100;
    static constexpr float kSplatHeight = 0.001f;
    // How far from origin a splat may land, across and in depth.
    static constexpr float kHalfWidth = 5;
    static constexpr float kHalfDepth = 8.5f;

    engine::Ref<engine::SceneObject> indicator;
    engine::Ref<engine::SceneObject> origin;
    engine::Ref<engine::Camera> sceneCamera;
    // 0 ketchup, anything else mustard.
    int spriteToSplat = 0;
    engine::Prefab ketchupSprite;
    engine::Prefab mustardSprite;
    int pageLayer = 0;
    int currentSortingOrder = 0;

    void AssignSplatValue(int splatValue);
    void SetIndicatorPosition(engine::SceneObject* newParent);
    void AdjustSplatterPosition(engine::SceneObject& splatterToAdjust) const;

    void onEnable() override;
    void onUpdate() override;

private:
    void Squirt(engine::Vec3 hitPoint);
};
