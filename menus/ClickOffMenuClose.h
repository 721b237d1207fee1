#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class UIButtonFunctions;

// Closes its menu when a touch ends outside every one of its areas (a tap beside the window).
class ClickOffMenuClose : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> areasToDetect;
    engine::Ref<UIButtonFunctions> buttonFunctions;

    void onUpdate() override;
};
