#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Page 49's chameleon: its colour, one of five, is drawn once per run.
class S49_TempTest : public engine::Component {
public:
    int number = 0;
    std::array<std::shared_ptr<engine::Material>, 5> materialLR;
    engine::Ref<engine::MeshRenderer> rend;

    void onStart() override;
};
