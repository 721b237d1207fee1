/*
 * Enabling gives the renderer its own material copy and hides it, then waits for a caster if none
 * is assigned yet. From then on onUpdate keeps the shadow under the caster and derives tint and
 * size from the caster's height. The first height handled in full fills previousHeight, which lets
 * the waiting routine show the shadow. Disabling takes the copy off the renderer and drops it.
 */
#include "page/BlobMechanics.h"

#include "engine/core/Transform.h"

void BlobMechanics::onWake() {
    shadowMaterialRenderer = getComponent<engine::ParticleSystemRenderer>();
}

// The result is not clamped, and the two bounds must differ. A height of 0.5 between 0 and 2 gives
// 0.25.
float BlobMechanics::FindPercentageBetween(float minValue, float maxValue, float middleValue) {
    return (middleValue - minValue) / (maxValue - minValue);
}

// The inverse of FindPercentageBetween: 0.25 of the way from 1 to 1.4 is 1.1.
float BlobMechanics::FindMiddleValue(float minValue, float maxValue, float percentageBetween) {
    return (maxValue - minValue) * percentageBetween + minValue;
}

void BlobMechanics::onEnable() {
    previousHeight.reset();
    hasInitialized = false;
    transform().setLocalScale(minScale);
    // Tinting a private copy keeps this shadow's fade from changing others that use the same
    // source material.
    shadowMaterialCopy = shadowMaterial ? std::make_shared<engine::Material>(*shadowMaterial)
                                        : std::make_shared<engine::Material>("BlobShadow");
    if (shadowMaterialRenderer) shadowMaterialRenderer->setSharedMaterial(shadowMaterialCopy);
    startRoutine(PreventRenderUntilReady());
    if (shadowCaster) {
        InitializeShadowCasterProperties();
        hasInitialized = true;
    } else {
        startRoutine(WaitUntilShadowCasterAssigned());
    }
}

void BlobMechanics::onDisable() {
    // A material that something else has put on the renderer meanwhile is left in place.
    if (shadowMaterialRenderer && shadowMaterialRenderer->sharedMaterial() == shadowMaterialCopy)
        shadowMaterialRenderer->setSharedMaterial(nullptr);
    shadowMaterialCopy.reset();
}

engine::Routine BlobMechanics::PreventRenderUntilReady() {
    if (shadowMaterialRenderer) shadowMaterialRenderer->setEnabled(false);
    // hasInitialized alone is not enough: until onUpdate has set a tint and scale, the shadow
    // would appear with its starting look.
    co_await engine::until([this] { return previousHeight.has_value() && hasInitialized; });
    if (shadowMaterialRenderer) {
        shadowMaterialRenderer->renderMode = engine::ParticleRenderMode::HorizontalBillboard;
        shadowMaterialRenderer->setEnabled(true);
    }
}

engine::Routine BlobMechanics::WaitUntilShadowCasterAssigned() {
    co_await engine::until([this] { return static_cast<bool>(shadowCaster); });
    InitializeShadowCasterProperties();
    hasInitialized = true;
}

void BlobMechanics::InitializeShadowCasterProperties() {
    if (!shadowCaster) return;
    const engine::Vec3 caster = shadowCaster->transform().position();
    transform().setPosition({caster.x, minHeight + kAboveGround, caster.z});
}

void BlobMechanics::setTint(float alpha) {
    if (shadowMaterialCopy) shadowMaterialCopy->setColor(engine::Material::kTintColor, {1, 1, 1, alpha});
}

void BlobMechanics::onUpdate() {
    if (!hasInitialized || !shadowCaster) return;
    const engine::Vec3 caster = shadowCaster->transform().position();
    transform().setPosition({caster.x, minHeight + kAboveGround, caster.z});
    const float height = caster.y;
    shadowCasterHeight = height;
    // The position is already updated, so sideways movement is followed even when this returns. An
    // unchanged height needs no new look, and below minHeight the last one stays; settingUp
    // bypasses both shortcuts.
    if (!settingUp && ((previousHeight && *previousHeight == height) || height < minHeight)) return;
    // Above the range only the tint is set; scale and previousHeight keep their last values.
    if (height > maxHeight) {
        setTint(maxHeightAlphaValue / 255);
        return;
    }
    // With the defaults a height of 0.5 gives t = 0.25, so alpha is about 0.376 and the scale is
    // 1.1 times minScale.
    const float t = FindPercentageBetween(minHeight, maxHeight, height);
    setTint(FindMiddleValue(groundAlphaValue / 255, maxHeightAlphaValue / 255, t));
    transform().setLocalScale(minScale *
                              FindMiddleValue(minHeightScaleMultiplier, maxHeightScaleMultiplier, t));
    previousHeight = height;
}
