#include "menus/UIButtonFunctions.h"

void UIButtonFunctions::OpenMenu(engine::SceneObject& menu) { menu.setActive(true); }

void UIButtonFunctions::CloseMenu(engine::SceneObject& menu) { menu.setActive(false); }
