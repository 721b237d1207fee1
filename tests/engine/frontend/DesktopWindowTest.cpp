#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/frontend/OffscreenContext.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine::testing {
namespace {

SDL_Event keyDown(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

// SDL's offscreen video driver gives the window loop a real GL window without a display.
TEST(DesktopWindowTest, WindowLoopRunsFramesAndPicksPagesFromNumberKeys) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // SDL unloads Mesa's driver when the window closes, and the driver's own allocations then
    // look leaked to the leak checker; a context of ours keeps the driver loaded.
    const OffscreenContext keepDriverLoaded;
    HeadlessPlayer player;
    player.createScene();
    DesktopFrontEnd::WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.pageTargets = {"Page01", "Page02"};
    options.sound = false;
    std::vector<std::string> heard;
    options.onPagePicked = [&](const std::string& target, bool found) {
        heard.push_back((found ? "find " : "lose ") + target);
    };
    std::vector<WindowTouch> touches;
    options.onInput = [&](Engine&, const WindowFrameInput& frame) {
        touches.insert(touches.end(), frame.touches.begin(), frame.touches.end());
    };
    int frames = 0;
    std::string title;
    const int status = DesktopFrontEnd::runWindowed(player.engine(), options, [&](Engine&) {
        ++frames;
        SDL_Event e{};
        if (frames == 2) e = keyDown(SDLK_2);
        if (frames == 3) e = keyDown(SDLK_1);
        if (frames == 4) {
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 10;
            e.button.y = 950;
        }
        if (frames == 5) e = keyDown(SDLK_RIGHT);  // the next page
        if (e.type != 0) SDL_PushEvent(&e);
        if (frames == 7) title = SDL_GetWindowTitle(SDL_GL_GetCurrentWindow());
        return frames < 7;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(player.engine().time().frameCount(), 6);
    EXPECT_EQ(heard, (std::vector<std::string>{"find Page02", "lose Page02", "find Page01", "lose Page01",
                                               "find Page02"}));
    EXPECT_EQ(title, "The Wondrous Muddle: Page02 (2 of 2)");
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].position, (Vec2{10, 10}));
    // The click went to the engine as the mouse, which it makes touch 0.
    EXPECT_EQ(player.engine().system<Input>().mousePosition(), (Vec2{10, 10}));
    EXPECT_EQ(player.engine().system<Screen>().width, 540);
    EXPECT_EQ(player.engine().system<Screen>().height, 960);
}

}  // namespace
}  // namespace engine::testing
