#pragma once

#include <array>
#include <string>

#include "app/Settings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// Puts the book's title and the loading text on the loading screen in the stored language. The
// language table is not loaded yet, so the few texts live here.
class LoadingScreenTranslatorScript : public engine::Component {
public:
    static constexpr float kTitleFontSize = 60;
    static constexpr float kLoadingFontSize = 50;

    struct LoadingTexts {
        const char* language;
        const char* title;
        const char* loading;
        bool shaped;
    };

    std::array<engine::Ref<engine::Label>, 2> texts;  // 0: the title, 1: the loading text
    std::string language;                              // empty when there is no settings file
    Settings appSettings;

    // The row for a language name; anything unknown gets the English texts.
    static const LoadingTexts& TextsFor(const std::string& language);

    void onWake() override;
    void onStart() override;
};
