#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiActions.h"

namespace engine {

// A text box. Text set on it is filtered by the content type and cut to the character limit;
// a changed text fires onValueChanged. The label shows the text, the placeholder shows while it
// is empty.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (not bytes); 0: no limit
    UiActions<const std::string&> onValueChanged;
    UiActions<const std::string&> onEndEdit;
    Ref<Label> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);

    // Keyboard focus: a tap on the field gives it (if interactable), a tap elsewhere takes it;
    // the on-screen keyboard shows while a field has it, and one field at a time does.
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();  // fires onEndEdit
    // Typing while focused: appends (filtered) or removes the last character.
    void typeText(const std::string& typed);
    void backspace();

    void onEnable() override { updateVisuals(); }
    void onDisable() override;

private:
    std::string filter(const std::string& text) const;
    void set(const std::string& text, bool notify);
    void updateVisuals();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
