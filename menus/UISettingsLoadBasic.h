#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class UIButtonFunctions;

// The basic settings panel: shows the stored volumes and language when it opens and saves the
// settings when it closes.
class UISettingsLoadBasic : public engine::Component {
public:
    engine::Ref<UIButtonFunctions> uIButtonController;
    engine::Ref<engine::Image> languageButtonSprite;
    // One sprite per language, in the order of `languages`.
    std::vector<std::shared_ptr<engine::Sprite>> languageButtonSprites;
    std::vector<std::string> languages;

    void onEnable() override;
    void onDisable() override;

    void SetSettingsState();
    void SetLanguageButtonSprite();
};
