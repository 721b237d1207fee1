/*
 * Keeps a text box's string, its visuals and its keyboard focus in step. Edits by code or typing
 * pass through set(), which filters, compares, refreshes the visuals and only then notifies.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/platform/OnScreenKeyboard.h"

namespace engine {

namespace {
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string InputField::filter(const std::string& text) const {
    std::string out;
    if (contentType == ContentType::IntegerNumber) {
        for (char c : text) {
            // A minus sign is kept only as the first character kept: "a-1-2" becomes "-12".
            if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty())) out += c;
        }
    } else {
        for (char c : text)
            if (c != '\n' && c != '\r') out += c;
    }
    if (characterLimit > 0) {
        int characters = 0;
        // Counts UTF-8 lead bytes and cuts where the first surplus character starts, so none is
        // split. With limit 2, "aéb" is cut at byte 3, leaving "aé".
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (isContinuationByte(out[i])) continue;
            if (++characters > characterLimit) {
                out.resize(i);
                break;
            }
        }
    }
    return out;
}

void InputField::set(const std::string& text, bool notify) {
    std::string filtered = filter(text);
    // Compared after filtering, so a rejected keystroke fires nothing.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    updateVisuals();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::setText(const std::string& text) { set(text, true); }
void InputField::setTextWithoutNotify(const std::string& text) { set(text, false); }

void InputField::activateInputField() {
    if (!isInteractable() || focused_) return;
    OnScreenKeyboard& keyboard = engine().system<OnScreenKeyboard>();
    // The previous field ends its edit before this one takes the keyboard.
    if (auto* other = dynamic_cast<InputField*>(keyboard.owner()); other && other != this)
        other->deactivateInputField();
    focused_ = true;
    keyboard.show(*this);
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the actions run, so a handler that deactivates the field again returns early.
    focused_ = false;
    engine().system<OnScreenKeyboard>().hide(*this);
    onEndEdit.invoke(text_);
}

// Gives up focus without firing onEndEdit.
void InputField::onDisable() {
    if (!focused_) return;
    focused_ = false;
    engine().system<OnScreenKeyboard>().hide(*this);
}

void InputField::typeText(const std::string& typed) {
    if (!focused_ || !isInteractable()) return;
    set(text_ + typed, true);
}

void InputField::backspace() {
    if (!focused_ || !isInteractable() || text_.empty()) return;
    // Steps back over continuation bytes to the last character's lead byte.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && isContinuationByte(text_[cut])) --cut;
    set(text_.substr(0, cut), true);
}

void InputField::updateVisuals() {
    if (Label* label = textComponent.get()) label->text = text_;
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

}  // namespace engine
