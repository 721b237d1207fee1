#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

// The front cover's figures come as flat pictures and as 3D models; the cover's animation swaps
// one for the other at chosen frames.
class CoverObjectDisableManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> horse2D;
    engine::Ref<engine::Renderer> Oren2D;
    engine::Ref<engine::Renderer> Oren3D;
    engine::Ref<engine::Renderer> Horse3D;

    void StartScene();
    void EnableHorse3D();
    void DisableHorse3D();
    void EnableOren3D();
    void DisableOren3D();
    void ResetScene();

    void onEnable() override;

private:
    void showFlatHorse(bool shown);
};
