/*
 * Keeps a shadow's tuning values beside the state that its routines and updates share.
 * hasInitialized says that a caster has been taken up, and previousHeight that a look has been
 * worked out from it; the shadow is shown only after both. Enabling resets the two, so each
 * showing starts afresh.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"

// A soft round shadow on the page under its caster: it grows and fades as the caster rises.
class BlobMechanics : public engine::Component {
public:
    static constexpr float kAboveGround = 0.01f;

    // Only copied, never tinted itself; when null, a new material named "BlobShadow" is used
    // instead.
    std::shared_ptr<engine::Material> shadowMaterial;
    engine::Ref<engine::SceneObject> shadowCaster;  // the object whose shadow this is
    // The base that the height multipliers scale, not a lower limit enforced on the size.
    engine::Vec3 minScale{1, 1, 1};
    float minHeight = 0;
    // Must differ from minHeight, since the difference is a divisor.
    float maxHeight = 2;
    float maxHeightScaleMultiplier = 1.4f;
    float maxHeightAlphaValue = 0;
    // Alphas are given on a 0 to 255 scale and divided by 255 before use: 128 becomes about 0.5.
    float groundAlphaValue = 128;
    // While true, the look is recomputed on each update, even at an unchanged height.
    bool settingUp = false;
    std::shared_ptr<engine::Material> shadowMaterialCopy;
    engine::Ref<engine::ParticleSystemRenderer> shadowMaterialRenderer;
    float minHeightScaleMultiplier = 1;
    float shadowCasterHeight = 0;
    std::optional<float> previousHeight;
    bool hasInitialized = false;

    static float FindPercentageBetween(float minValue, float maxValue, float middleValue);
    static float FindMiddleValue(float minValue, float maxValue, float percentageBetween);

    engine::Routine WaitUntilShadowCasterAssigned();
    engine::Routine PreventRenderUntilReady();
    void InitializeShadowCasterProperties();

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void setTint(float alpha);
};
