#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
class Text3D;
struct TextFields;
}  // namespace engine

// Puts the current language's entry for its key on the label beside it (flat UI label or 3D text)
// whenever it is enabled or told to translate. Labels never keep their own text.
class TranslatorScript : public engine::Component {
public:
    enum class TextKind { UI = 0, Mesh = 1 };

    static constexpr const char* kMissingKeyText = "Error";
    static constexpr const char* kTestPhrase = "Testing";
    // Size and spacing of the two fixed texts above.
    static constexpr float kFixedTextFontSize = 40;
    static constexpr float kFixedTextLineSpacing = 0;

    TextKind textMeshType = TextKind::UI;
    std::string plaintextKey;
    // Layout test mode: every found entry shows the test phrase instead of its text.
    bool displayTestPhrase = false;
    engine::Ref<engine::Label> textComponent;
    engine::Ref<engine::Text3D> textMeshComponent;

    void onWake() override;
    void onEnable() override;

    void Translate();
    // Only remembers the key; the label follows at the next Translate() or enable.
    void ChangePlaintextKey(std::string newPlaintextKey);

private:
    engine::Routine WaitForLanguageHubInitiation();
    engine::TextFields* label() const;
};
