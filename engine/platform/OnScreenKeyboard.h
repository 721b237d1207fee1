#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Engine;

// The phone's on-screen keyboard: shown while an input field has the focus. Its height comes from
// the platform's services (0 on the desktop, where typing comes from the real keyboard).
class OnScreenKeyboard : public EngineSystem {
public:
    explicit OnScreenKeyboard(Engine& engine) : engine_(engine) {}

    // `owner` is the input field that wants it; hide() from another owner leaves it shown.
    void show(Component& owner);
    void hide(const Component& owner);
    void hide() { owner_ = {}; }

    bool visible() const { return owner_.get() != nullptr; }
    Component* owner() const { return owner_.get(); }
    // Pixels of the screen's height it covers now: 0 while hidden.
    int height() const;

private:
    Engine& engine_;
    Ref<Component> owner_;
};

}  // namespace engine
