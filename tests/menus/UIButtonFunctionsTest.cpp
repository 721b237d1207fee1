/*
 * Checks on a bare scene that opening and closing a menu changes that object's own active flag and
 * nothing below it.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "menus/UIButtonFunctions.h"

namespace {

TEST(UIButtonFunctions, OpenAndCloseOnlyShowAndHideAndMayRepeat) {
    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene();
    auto& buttons = scene.createObject("Menus").addComponent<UIButtonFunctions>();
    engine::SceneObject& menu = scene.createObject("Menu");
    engine::SceneObject& inner = menu.createChild("Inner");
    // Hidden before its parent, so that opening the parent would reveal a wrongly activated child.
    inner.setActive(false);
    menu.setActive(false);

    buttons.OpenMenu(menu);
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_FALSE(inner.activeSelf());  // children keep their own state
    // Repeated calls must keep the state, not toggle it.
    buttons.OpenMenu(menu);
    EXPECT_TRUE(menu.activeSelf());
    buttons.CloseMenu(menu);
    EXPECT_FALSE(menu.activeSelf());
    buttons.CloseMenu(menu);
    EXPECT_FALSE(menu.activeSelf());
}

}  // namespace
