/*
 * Tests the parts of the desktop front end that work without opening a window: choosing pages,
 * pacing frames, saving frames as PNG and turning SDL events into input for a frame. The SDL
 * events are built by hand and passed to WindowInput::translate, which adds what it recognises to
 * a frame record and ignores the rest. The input object remembers pressed buttons and fingers
 * between calls, so the order of events matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/frontend/FramePacer.h"
#include "engine/frontend/PagePicker.h"
#include "engine/frontend/PngFile.h"
#include "engine/frontend/Screenshotter.h"
#include "engine/frontend/WindowInput.h"

namespace engine::testing {
namespace {

// Pressing 3 while page 2 is chosen reports the loss first. The repeated 3 clears the choice, so
// the final 1 has nothing to lose, and 9 makes no call at all.
TEST(PagePickerTest, ReportsLossOfThePreviousPageBeforeTheNewFind) {
    std::vector<std::string> heard;
    PagePicker picker({"Page01", "Page02", "Page03"}, [&](const std::string& target, bool found) {
        heard.push_back((found ? "find " : "lose ") + target);
    });
    picker.pressDigit(2);
    picker.pressDigit(3);
    picker.pressDigit(3);  // the same key again: look away
    picker.pressDigit(9);  // no ninth page
    picker.pressDigit(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"find Page02", "lose Page02", "find Page03", "lose Page03",
                                               "find Page01"}));
    // The choice is a zero-based index, so Page01 is 0.
    EXPECT_EQ(picker.chosen(), 0u);
}

TEST(PagePickerTest, ZeroIsTheTenthPage) {
    std::vector<std::string> targets;
    for (int i = 1; i <= 10; ++i) targets.push_back("Page" + std::to_string(i));
    std::string found;
    PagePicker picker(targets, [&](const std::string& t, bool f) { if (f) found = t; });
    picker.pressDigit(0);
    EXPECT_EQ(found, "Page10");
}

// Next and previous reach every page, round either end; the number keys only the first ten.
TEST(PagePickerTest, NextAndPreviousStepThroughEveryPage) {
    std::vector<std::string> targets;
    for (int i = 1; i <= 28; ++i) targets.push_back("Page" + std::to_string(i));
    // The callback is left empty, so stepping must work with nobody listening.
    PagePicker picker(targets, {});
    const struct {
        int direction;
        std::optional<std::size_t> before;
        // With no page chosen, a step forward lands on the first page and a step back on the last,
        // index 27. The same two indexes are where the ends wrap, and 9 to 10 goes past the pages
        // the number keys reach.
        std::size_t after;
    } cases[] = {{1, std::nullopt, 0}, {-1, std::nullopt, 27}, {1, 9, 10}, {1, 27, 0}, {-1, 0, 27},
                 {-1, 20, 19}};
    for (const auto& c : cases) {
        picker.choose(c.before);
        picker.step(c.direction);
        EXPECT_EQ(picker.chosen(), c.after) << c.direction;
    }
    picker.choose(13);
    // The index counts from zero but the text from one, so 13 reads as 14 of 28.
    EXPECT_EQ(picker.describeChoice(), "Page14 (14 of 28)");
    picker.choose(std::nullopt);
    EXPECT_EQ(picker.describeChoice(), "no page");
}

TEST(FramePacerTest, NextFrameIsOnePeriodAfterTheLastUnlessItIsAlreadyLate) {
    using namespace std::chrono;
    const FramePacer::Clock::time_point start{};
    EXPECT_NEAR(duration<double>(FramePacer::period(35)).count(), 1 / 35.0, 1e-9);
    // A rate of zero falls back to 60 frames per second instead of dividing by zero.
    EXPECT_NEAR(duration<double>(FramePacer::period(0)).count(), 1 / 60.0, 1e-9);
    // 5 ms into a period of about 33.3 ms, the next frame still starts one period after the last,
    // so the time already spent does not add to the interval.
    EXPECT_EQ(FramePacer::nextFrameStart(start, start + milliseconds(5), 30), start + FramePacer::period(30));
    const auto late = start + milliseconds(100);
    // 100 ms is past the due time, so the frame starts now and the missed ones are not made up.
    EXPECT_EQ(FramePacer::nextFrameStart(start, late, 30), late);
}

TEST(ScreenshotterTest, WritesEveryNthFrameAsPng) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("muddle_screenshotter_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The nested folder does not exist yet, so writing succeeds only if it gets created along the
    // way.
    Screenshotter shots((dir / "nested").string(), 5);
    // Zero is a multiple of 5 but is left out on purpose; counting starts at the fifth frame.
    EXPECT_FALSE(shots.wants(0));
    EXPECT_FALSE(shots.wants(4));
    EXPECT_TRUE(shots.wants(5));
    EXPECT_TRUE(shots.wants(10));

    PixelImage image(3, 2, {10, 20, 30, 255});
    // One odd pixel in a corner makes a flipped image or swapped colour channels show up in the
    // comparison below.
    image.set(2, 0, {255, 0, 0, 255});
    const std::string path = shots.write(10, image);
    EXPECT_EQ(std::filesystem::path(path).filename(), "frame_00010.png");
    const auto back = PngFile::read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_FALSE(PngFile::read((dir / "missing.png").string()));
    std::filesystem::remove_all(dir);
}

// SDL_Event is a union, so only the member that matches the type may be filled in. A nonzero which
// lets a test pose as another device, such as the mouse SDL makes up from touches.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

TEST(WindowInputTest, MouseIsTouchZeroWithTheOriginAtTheBottomLeft) {
    WindowInput input;
    WindowFrameInput frame;
    input.translate(mouse(SDL_MOUSEMOTION, 5, 5), 540, 960, frame);  // no button: no touch
    input.translate(mouse(SDL_MOUSEBUTTONDOWN, 100, 900), 540, 960, frame);
    input.translate(mouse(SDL_MOUSEMOTION, 110, 880), 540, 960, frame);
    input.translate(mouse(SDL_MOUSEBUTTONUP, 120, 860), 540, 960, frame);
    input.translate(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), 540, 960, frame);  // made up from a finger
    // Of the five events, the motion without a button and the press made up from a finger leave no
    // touch.
    ASSERT_EQ(frame.touches.size(), 3u);
    EXPECT_EQ(frame.touches[0].phase, WindowTouch::Phase::Began);
    EXPECT_EQ(frame.touches[0].id, 0);
    // SDL counts y from the top, so 900 in a window 960 high becomes 60.
    EXPECT_EQ(frame.touches[0].position, (Vec2{100, 60}));
    EXPECT_EQ(frame.touches[1].phase, WindowTouch::Phase::Moved);
    EXPECT_EQ(frame.touches[2].phase, WindowTouch::Phase::Ended);
    EXPECT_EQ(frame.touches[2].position, (Vec2{120, 100}));
}

// Id 0 belongs to the mouse, so fingers start at 1. Finger 77 takes 1 and 88 takes 2; lifting 77
// frees 1, which 99 then gets.
TEST(WindowInputTest, FingersGetTheLowestFreeTouchIds) {
    WindowInput input;
    WindowFrameInput frame;
    input.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), 540, 960, frame);
    input.translate(finger(SDL_FINGERDOWN, 88, 0.1f, 0.1f), 540, 960, frame);
    input.translate(finger(SDL_FINGERUP, 77, 0.5f, 0.25f), 540, 960, frame);
    input.translate(finger(SDL_FINGERDOWN, 99, 0.2f, 0.2f), 540, 960, frame);
    ASSERT_EQ(frame.touches.size(), 4u);
    EXPECT_EQ(frame.touches[0].id, 1);
    // 0.5 of 540 is 270, and 0.25 from the top of 960 is 720 from the bottom.
    EXPECT_EQ(frame.touches[0].position, (Vec2{270, 720}));
    EXPECT_EQ(frame.touches[1].id, 2);
    EXPECT_EQ(frame.touches[2].id, 1);
    EXPECT_EQ(frame.touches[2].phase, WindowTouch::Phase::Ended);
    EXPECT_EQ(frame.touches[3].id, 1);
}

TEST(WindowInputTest, EscapeAndAndroidBackAreTheBackKey) {
    for (const SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        WindowInput input;
        WindowFrameInput frame;
        input.translate(key(k), 540, 960, frame);
        EXPECT_TRUE(frame.back);
    }
    WindowInput input;
    WindowFrameInput frame;
    input.translate(key(SDLK_3), 540, 960, frame);
    input.translate(key(SDLK_BACKSPACE), 540, 960, frame);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "15");
    input.translate(text, 540, 960, frame);
    EXPECT_FALSE(frame.back);
    // Key presses and typed text are kept apart: the 3 key fills digits, while the text event's 15
    // goes only to text.
    EXPECT_EQ(frame.digits, std::vector<int>{3});
    EXPECT_EQ(frame.backspaces, 1);
    EXPECT_EQ(frame.text, "15");
    for (const auto& [k, step] :
         {std::pair{SDLK_RIGHT, 1}, {SDLK_PAGEDOWN, 1}, {SDLK_LEFT, -1}, {SDLK_PAGEUP, -1}}) {
        // A fresh record for each key, so a step left by the previous key cannot satisfy the
        // check.
        WindowFrameInput steps;
        input.translate(key(k), 540, 960, steps);
        EXPECT_EQ(steps.pageSteps, std::vector<int>{step}) << k;
    }
}

}  // namespace
}  // namespace engine::testing
