#include "page/SceneMaterialSwapScript.h"

void SceneMaterialSwapScript::onEnable() {
    index = 1;
    if (!materialArray.empty()) showMaterial(0);
}

void SceneMaterialSwapScript::onTap() {
    if (SwapOnClick) SwapMaterial();
}

void SceneMaterialSwapScript::SwapMaterial() {
    // A list of fewer than two materials is a scene mistake; it must not read past its end.
    if (materialArray.empty()) return;
    index = clampToList(index, materialArray.size());
    showMaterial(static_cast<std::size_t>(index));
    index = nextInCycle(index, materialArray.size());
}

void SceneMaterialSwapScript::showMaterial(std::size_t materialIndex) {
    forEachLive(objectMeshRender,
                [&](engine::SkinnedMeshRenderer& r) { r.setMaterial(materialArray[materialIndex]); });
}
