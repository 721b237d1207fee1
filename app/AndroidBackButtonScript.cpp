/*
 * Checks for a fresh Escape press on each update and forwards it to the button's click event;
 * without a button the press does nothing.
 */
#include "app/AndroidBackButtonScript.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/OnScreenKeyboard.h"

void AndroidBackButtonScript::onUpdate() {
    if (!engine().system<engine::Input>().getKeyDown(engine::KeyCode::Escape)) return;
    if (engine().system<engine::OnScreenKeyboard>().visible()) return;
    if (exitButton) exitButton->onClick.invoke();
}
