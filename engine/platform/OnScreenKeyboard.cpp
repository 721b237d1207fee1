/*
 * Remembers which component wants the keyboard; being visible simply means having an owner.
 */
#include "engine/platform/OnScreenKeyboard.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace engine {

void OnScreenKeyboard::show(Component& owner) {
    owner_ = Ref<Component>(&owner);
}

void OnScreenKeyboard::hide(const Component& owner) {
    // When focus moves and the new field calls show() first, the old field's late hide() changes
    // nothing.
    if (owner_.get() == &owner) owner_ = {};
}

int OnScreenKeyboard::height() const {
    if (!visible()) return 0;
    const Platform* platform = engine_.findSystem<Platform>();
    return platform ? platform->services().keyboardHeight() : 0;
}

}  // namespace engine
