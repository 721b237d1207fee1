#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

// The back cover's three little scenes, shown and hidden by its animation, and the pages of the
// book model, which turn from blank to written as the animation leafs through it.
class BackCoverManager : public engine::Component {
public:
    static constexpr std::size_t kLeftPageSlot = 1;
    static constexpr std::size_t kRightPageSlot = 3;

    engine::Ref<engine::SceneObject> SceneMasterA;
    engine::Ref<engine::SceneObject> SceneMasterB;
    engine::Ref<engine::SceneObject> SceneMasterC;
    engine::Ref<engine::SkinnedMeshRenderer> BookRenderer;
    std::shared_ptr<engine::Material> MaterialPageA;
    std::shared_ptr<engine::Material> MaterialPageB;
    std::shared_ptr<engine::Material> MaterialWrittenPage;

    void EnableSceneA();
    void DisableSceneA();
    void EnableSceneB();
    void DisableSceneB();
    void EnableSceneC();
    void DisableSceneC();
    void EnablePageA();
    void EnablePageB();

    void onEnable() override;

private:
    void setPages(std::shared_ptr<engine::Material> left, std::shared_ptr<engine::Material> right);
};
