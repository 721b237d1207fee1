/*
 * Looks up a key in the current language's table and copies the found text, size and spacing onto
 * a flat or 3D label. Waking fetches the one label component that textMeshType asks for. Enabling
 * translates at once or, while the hub is not ready, from a routine that checks again each frame.
 * A new key changes nothing on screen until the next translation.
 */
#include "localization/TranslatorScript.h"

#include "engine/ui/Label.h"
#include "engine/ui/Text3D.h"
#include "localization/LanguageHub.h"

void TranslatorScript::onWake() {
    if (textMeshType == TextKind::UI)
        textComponent = getComponent<engine::Label>();
    else
        textMeshComponent = getComponent<engine::Text3D>();
}

void TranslatorScript::onEnable() {
    if (LanguageHub::isInitialized)
        Translate();
    else
        startRoutine(WaitForLanguageHubInitiation());
}

engine::Routine TranslatorScript::WaitForLanguageHubInitiation() {
    while (!LanguageHub::isInitialized) co_await engine::nextFrame();
    Translate();
}

engine::TextFields* TranslatorScript::label() const {
    if (textMeshType == TextKind::UI) return textComponent.get();
    return textMeshComponent.get();
}

void TranslatorScript::Translate() {
    const LanguageTable* table = LanguageHub::currentTable();
    engine::TextFields* target = label();
    // No table for the language, no key at all or no label: the label keeps what it shows.
    if (!table || plaintextKey.empty() || !target) return;

    const TextFormatInfo* entry = table->find(plaintextKey);
    if (!entry) {
        target->text = kMissingKeyText;
        target->fontSize = kFixedTextFontSize;
        target->lineSpacing = kFixedTextLineSpacing;
        return;
    }
    target->text = entry->outputText;
    target->fontSize = entry->fontSize;
    target->lineSpacing = entry->lineSpacing;
    if (entry->alignment) target->alignment = *entry->alignment;
    // Runs after the entry has been applied, so the test phrase keeps the entry's alignment, and a
    // missing key still shows the error text.
    if (displayTestPhrase) {
        target->text = kTestPhrase;
        target->fontSize = kFixedTextFontSize;
        target->lineSpacing = kFixedTextLineSpacing;
    }
}

void TranslatorScript::ChangePlaintextKey(std::string newPlaintextKey) { plaintextKey = std::move(newPlaintextKey); }
