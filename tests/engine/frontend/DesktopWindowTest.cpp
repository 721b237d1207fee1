#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/frontend/OffscreenContext.h"
#include "engine/frontend/PortraitView.h"
#include "engine/frontend/WindowContext.h"
#include "engine/frontend/WindowRun.h"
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
    options.height = 960 + WindowRun::kChooserHeight;  // the app's screen over the chooser's bar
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

// The window fits the screen: 90 % of the usable height, the portrait view and the chooser's bar,
// centred; a screen narrower than that gets a window 90 % of its width.
TEST(DesktopWindowTest, WindowFitsTheScreensUsableArea) {
    struct Case {
        int x, y, width, height, extra;
        WindowContext::Placement expected;
    };
    const Case cases[] = {
        {0, 0, 1280, 800, 60, {454, 40, 371, 720}},     // a laptop screen: the whole window in view
        {0, 0, 1280, 800, 0, {437, 40, 405, 720}},      // no chooser
        {0, 30, 1920, 1050, 60, {711, 82, 498, 945}},  // a panel above: the usable area's middle
        {0, 0, 600, 1600, 60, {30, 290, 540, 1020}},   // a tall, narrow screen: 90 % of its width
    };
    for (const Case& c : cases) {
        const WindowContext::Placement p = WindowContext::fitToScreen(c.x, c.y, c.width, c.height, c.extra);
        EXPECT_EQ((std::vector<int>{p.x, p.y, p.width, p.height}),
                  (std::vector<int>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.width << " x " << c.height;
        EXPECT_LE(p.y + p.height, c.y + c.height);
    }
}

// Any window shape keeps the phone's portrait screen, letterboxed; touches land in its frame.
TEST(DesktopWindowTest, PortraitViewLetterboxesAndMapsTouches) {
    EXPECT_EQ((std::vector<int>{0, 0, 540, 960}), ([] {
                  const PortraitView v = PortraitView::within(540, 960);
                  return std::vector<int>{v.x, v.y, v.width, v.height};
              }()));
    const PortraitView wide = PortraitView::within(1280, 720);  // bars at the sides
    EXPECT_EQ((std::vector<int>{437, 0, 405, 720}), (std::vector<int>{wide.x, wide.y, wide.width, wide.height}));
    const PortraitView tall = PortraitView::within(540, 1200);  // bars above and below
    EXPECT_EQ((std::vector<int>{0, 120, 540, 960}), (std::vector<int>{tall.x, tall.y, tall.width, tall.height}));
    // A high-density screen: twice the pixels of the window's units.
    const PortraitView pixels = wide.scaledTo(1280, 2560);
    EXPECT_EQ((std::vector<int>{874, 0, 810, 1440}), (std::vector<int>{pixels.x, pixels.y, pixels.width, pixels.height}));
    std::vector<WindowTouch> touches{{1, WindowTouch::Phase::Began, {437 + 100, 50}}};
    wide.toView(touches);
    EXPECT_EQ(touches[0].position, (Vec2{100, 50}));
}

}  // namespace
}  // namespace engine::testing
