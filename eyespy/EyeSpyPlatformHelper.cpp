/*
 * Puts the one shared tier material on each metal renderer that is set, at start.
 */
#include "eyespy/EyeSpyPlatformHelper.h"

#include "engine/render/SkinnedMeshRenderer.h"

void EyeSpyPlatformHelper::onStart() {
    for (const auto& renderer : metalMeshRenderers)
        if (renderer) renderer->setMaterial(tierMaterial);
}
