#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// Shows the purchase button that fits the language: Dutch readers get a button of their own.
class PurchaseButtonLanguageSwitcher : public engine::Component {
public:
    static constexpr const char* kOwnButtonLanguage = "Dutch";

    // Element 0: the button for every language but Dutch; element 1: the Dutch one.
    std::vector<engine::Ref<engine::SceneObject>> purchaseButtons;

    void onEnable() override;
};
