#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "page/RefList.h"

// Cycles a character's bodies through a list of materials, one per call (or tap), starting from
// the first material each time the page is shown.
class SceneMaterialSwapScript : public engine::Component {
public:
    RefList<engine::SkinnedMeshRenderer> objectMeshRender;
    std::vector<std::shared_ptr<engine::Material>> materialArray;
    int index = 0;
    bool SwapOnClick = false;

    void onEnable() override;
    void onTap() override;

    void SwapMaterial();

private:
    void showMaterial(std::size_t materialIndex);
};
