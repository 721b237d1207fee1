#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

// Gives a trophy platform the metal of its tier.
class EyeSpyPlatformHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> metalMeshRenderers;
    std::shared_ptr<engine::Material> tierMaterial;
    engine::Ref<engine::SceneObject> stars;
    engine::Ref<engine::SceneObject> trophy;

    void onStart() override;
};
