/*
 * Runs the app in a window, one frame per call of WindowRun::frame. Events are gathered into a
 * WindowFrameInput, which the chooser bar, the focused input field and the page picker each take
 * their share of before the rest reaches the engine's Input. The engine then steps, its scene is
 * collected into a draw list, and that is rendered into the portrait view, with the chooser bar
 * below it when there are page targets. The pacer's wait at the end of a frame gives the time step
 * of the next one, unless a fixed step is set.
 */
#include "engine/frontend/WindowRun.h"

#include <SDL.h>

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/GlApi.h"
#include "engine/frontend/PortraitView.h"
#include "engine/frontend/RenderTarget.h"
#include "engine/frontend/RunFigures.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "engine/frontend/TableTop.h"
#include "engine/input/Input.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/web/BrowserPlatform.h"
#else
#include "engine/platform/DesktopPlatform.h"
#endif

namespace engine {
namespace {

// The focused field holds the on-screen keyboard, so no search of the scene is needed each frame.
InputField* focusedInputField(Engine& engine) {
    // A null owner, or one that is not an InputField, casts to null, so the caller needs just one
    // test.
    auto* field = dynamic_cast<InputField*>(engine.system<OnScreenKeyboard>().owner());
    return field && field->isFocused() ? field : nullptr;
}

// Typing goes to the focused input field; without one, number keys pick pages.
// A phone's browser shows its keyboard only for a focused text field of the page: the page keeps
// a hidden one (web/app.js). What its keyboard types arrives there, not as key events.
void showOnScreenKeyboard([[maybe_unused]] bool shown) {
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module.browser.showKeyboard($0 != 0); }, shown ? 1 : 0);
#endif
}

void takeOnScreenTyping([[maybe_unused]] WindowFrameInput& frame) {
#ifdef __EMSCRIPTEN__
    // stringToNewUTF8 allocates the copy with malloc on the WebAssembly heap, hence the pointer
    // passed as an int and the free below.
    const auto typed = reinterpret_cast<char*>(
        static_cast<std::intptr_t>(EM_ASM_INT({ return stringToNewUTF8(Module.browser.takeTyping()); })));
    if (!typed) return;
    // Going byte by byte is fine for UTF-8: backspace and newline are ASCII, and such values do
    // not occur inside a multi-byte character.
    for (const char* c = typed; *c; ++c) {
        if (*c == '\b')
            ++frame.backspaces;
        else if (*c == '\n')
            frame.submit = true;
        else
            frame.text += *c;
    }
    std::free(typed);
#endif
}

// The browser's back (the phone's back gesture) is the back key.
void takeBrowserBack([[maybe_unused]] WindowFrameInput& frame) {
#ifdef __EMSCRIPTEN__
    // Several presses since the last frame count as one.
    if (EM_ASM_INT({ return Module.browser.takeBackPresses(); }) > 0) frame.back = true;
#endif
}

// Has to run before feedInput, because what it clears from the frame is what the engine must not
// see as keys. Text input is switched only when the focus state and SDL's state differ, so a field
// that stays focused does not restart it each frame.
void routeKeys(Engine& engine, WindowFrameInput& frame, PagePicker& picker) {
    InputField* field = focusedInputField(engine);
    if (field) {
        // The back key puts the keyboard away first, as on the phone.
        if (frame.back) {
            // Clearing the flag keeps feedInput from also tapping Escape, which would let the app
            // act on the same press.
            field->deactivateInputField();
            frame.back = false;
        }
        if (!SDL_IsTextInputActive()) {
            SDL_StartTextInput();
            showOnScreenKeyboard(true);
        }
        takeOnScreenTyping(frame);
        for (int i = 0; i < frame.backspaces; ++i) field->backspace();
        if (!frame.text.empty()) field->typeText(frame.text);
        // The submit flag stays set, so feedInput still taps Return for the app.
        if (frame.submit) field->deactivateInputField();
        // Digits typed into a field are text: left here, they would reach the app as number keys
        // through feedInput.
        frame.digits.clear();
        frame.pageSteps.clear();
        return;
    }
    if (SDL_IsTextInputActive()) {
        SDL_StopTextInput();
        showOnScreenKeyboard(false);
    }
    // The digits are not cleared, so without a focused field they both pick a page and reach the
    // app as keys.
    for (const int digit : frame.digits) picker.pressDigit(digit);
    for (const int direction : frame.pageSteps) picker.step(direction);
}

// The window's touches and keys, for the engine's next input step. The mouse goes in as the mouse
// (the engine makes its left button touch 0); fingers as touches.
void feedInput(Engine& engine, const WindowFrameInput& frame) {
    Input& input = engine.system<Input>();
    for (const WindowTouch& t : frame.touches) {
        if (t.id == Input::kMouseFingerId) {
            // The position goes in before the button, so a press lands where the pointer is now
            // and not where it was last.
            input.setMousePosition(t.position);
            if (t.phase == WindowTouch::Phase::Began) input.pressMouseButton(0);
            if (t.phase == WindowTouch::Phase::Ended || t.phase == WindowTouch::Phase::Cancelled)
                input.releaseMouseButton(0);
            continue;
        }
        switch (t.phase) {
            case WindowTouch::Phase::Began: input.pressFinger(t.id, t.position); break;
            case WindowTouch::Phase::Moved: input.moveFinger(t.id, t.position); break;
            case WindowTouch::Phase::Ended: input.releaseFinger(t.id); break;
            case WindowTouch::Phase::Cancelled: input.cancelFinger(t.id); break;
        }
    }
    if (frame.back) input.tapKey(KeyCode::Escape);
    if (frame.submit) input.tapKey(KeyCode::Return);
    // Relies on the number keys having consecutive codes: digit 3 becomes Alpha0 + 3.
    for (const int digit : frame.digits)
        input.tapKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit));
}

// The bars beside (or above and below) the portrait view are black.
void clearLetterbox(const PortraitView& drawn, int framebufferWidth, int framebufferHeight) {
    // glClear obeys the scissor box but not the viewport, so the scissor test must be off for the
    // bars to be cleared. It is left on, set to the view, for the drawing that follows; frameOnce
    // turns it off again.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
}

}  // namespace

// The comma expression for window_ sets the SDL hint before the window exists, so that SDL makes
// up no mouse events from fingers, which would count each touch twice. The picker's callback
// captures this, so the object must stay at one address while the picker lives.
WindowRun::WindowRun(Engine& engine, DesktopFrontEnd::WindowOptions options, DesktopFrontEnd::FrameCallback perFrame)
    : engine_(engine),
      options_(std::move(options)),
      perFrame_(std::move(perFrame)),
      window_((SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"), options_.title), options_.width, options_.height,
              chooserHeight(!options_.pageTargets.empty())),
      tableTop_(makeTableTop()),
      background_(tableTop_),
      picker_(options_.pageTargets,
              [this](const std::string& target, bool found) {
                  // An unknown target, no pagePicture callback, or a callback that returns null
                  // all end with the table top as background.
                  background_ = found && options_.pagePicture ? options_.pagePicture(target) : nullptr;
                  if (!background_) background_ = tableTop_;
                  if (options_.onPagePicked) options_.onPagePicked(target, found);
              }),
      delta_(HeadlessPlayer::kDefaultFrameDuration) {
    window_.setVSync(false);  // the pacer keeps the app's own frame rate
    showChoiceInTitle();
    // SDL may start with text input already on. Turning it off makes its state match "no field
    // focused", which routeKeys compares against.
    SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
    engine_.system<Platform>().setServices(std::make_unique<BrowserPlatform>());
#else
    engine_.system<Platform>().setServices(std::make_unique<DesktopPlatform>());
#endif
    if (options_.sound) {
        auto sound = std::make_unique<OpenALOutput>();
        // A device that did not open is only logged; the output is installed all the same.
        if (!sound->isOpen())
            engine_.log().warning("No sound device found (" + sound->error() + "): the app plays silently");
        engine_.system<AudioSystem>().setOutput(std::move(sound));
    }
}

// With the picker the title names the page in view, the one thing the picture may not show.
void WindowRun::showChoiceInTitle() {
    // With a windowTitle callback the title is left to frameOnce, so the two do not overwrite each
    // other.
    if (!options_.windowTitle && !options_.pageTargets.empty())
        window_.setTitle(options_.title + ": " + picker_.describeChoice());
}

bool WindowRun::frame() {
#ifdef __EMSCRIPTEN__
    // The page's benchmark reads how long each frame took (web/tests/bench.mjs).
    const double started = emscripten_get_now();
    // The time covers the whole of frameOnce, the pacer's call included.
    const bool more = frameOnce();
    RunFigures::note("frame", emscripten_get_now() - started);
    return more;
#else
    return frameOnce();
#endif
}

// Returns false when the run is to end, in which case nothing is stepped, drawn or swapped. Input
// is handled before the engine's step so that the step sees this frame's events, and all drawing
// comes after it.
bool WindowRun::frameOnce() {
    const auto chosenBefore = picker_.chosen();
    const WindowContext::Size size = window_.size();
    const int bar = chooserHeight(!options_.pageTargets.empty());
    PortraitView view = PortraitView::within(size.width, size.height - bar);
    view.y += bar;  // the chooser's bar lies below the app's screen
    // Set each frame before the step, since the window can be resized at any time.
    engine_.system<Screen>().setSize(view.width, view.height);
    WindowFrameInput frame;
    for (SDL_Event event; SDL_PollEvent(&event);) input_.translate(event, size.width, size.height, frame);
    takeBrowserBack(frame);
    // Must come before toView: the bar is tested in window units, measured from the window's
    // bottom edge.
    if (bar > 0) takeChooserTouches(frame, size.width, bar);
    view.toView(frame.touches);
    ApplicationEvents& application = engine_.system<ApplicationEvents>();
    // When both flags arrive in one frame the app is paused and then resumed, and so ends up
    // running.
    if (frame.sentAway) application.pause();
    if (frame.broughtBack) application.resume();
    if (frame.quit || application.quitRequested()) {
        application.quit();
        return false;
    }
    routeKeys(engine_, frame, picker_);
    if (picker_.chosen() != chosenBefore) showChoiceInTitle();
    feedInput(engine_, frame);
    if (options_.onInput) options_.onInput(engine_, frame);
    if (perFrame_ && !perFrame_(engine_)) return false;

    // The step uses the duration found at the end of the previous frame; the first frame uses the
    // default from the constructor.
    engine_.step(delta_);

    list_.width = view.width;
    list_.height = view.height;
    collector_.collect(engine_, list_);
    TextureHandle camera = options_.cameraPicture ? options_.cameraPicture() : nullptr;
    // A camera picture wins over the picked page's picture, and is asked for anew each frame.
    list_.background = camera ? camera : background_;
    window_.bindDefaultFramebuffer();
    const WindowContext::Size pixels = window_.drawableSize();
    // The view was laid out in window units; on a high-density display the framebuffer has more
    // pixels than that, so the rectangle is scaled before any GL call uses it.
    const PortraitView drawn = view.scaledTo(size.width, pixels.width);
    clearLetterbox(drawn, pixels.width, pixels.height);
    renderer_.render(list_, drawn.width, drawn.height, drawn.x, drawn.y);
    glDisable(GL_SCISSOR_TEST);
    if (bar > 0) drawChooser(size.width, bar, pixels.width);
    // Read before the swap, after which the back buffer's content is undefined. Only the view's
    // rectangle is read, so neither the black bars nor the chooser get into the picture.
    if (auto* shots = engine_.findSystem<ScreenshotSystem>(); shots && shots->wantsWindowFrame())
        shots->deliverWindowFrame(RenderTarget::readBound(drawn.x, drawn.y, drawn.width, drawn.height));
    if (options_.wantsScenePicture && options_.scenePicture && options_.wantsScenePicture()) {
        // Works on a copy, so the list drawn to the window stays as it was. The picture is as
        // large as the view in window units, not in drawable pixels.
        DrawList scene = list_;
        collector_.collect(engine_, scene, false);
        scene.background = list_.background;
        RenderTarget target(view.width, view.height);
        target.bind();
        renderer_.render(scene);
        options_.scenePicture(target.readPixels());
        // The target took over the framebuffer binding; the window's own is put back before the
        // swap.
        window_.bindDefaultFramebuffer();
    }
    window_.swap();
    if (options_.windowTitle) {
        // The title is set only when its text changes, which also keeps the browser's console to
        // one line per change.
        if (std::string title = options_.windowTitle(); title != shownTitle_) {
            window_.setTitle(title);
#ifdef __EMSCRIPTEN__
            std::cout << title << std::endl;  // the page in view, in the browser's console too
#endif
            shownTitle_ = std::move(title);
        }
    }
    const double waited = pacer_.wait(engine_.time().targetFrameRate());
    // A fixed step changes only the time the engine is told; the pacer is still called and keeps
    // the real frame rate.
    delta_ = options_.fixedFrameSeconds > 0 ? options_.fixedFrameSeconds : waited;
    return true;
}

// Without targets the height is 0, and that alone switches the chooser off: frameOnce tests for a
// bar above 0 before taking touches or drawing.
int WindowRun::chooserHeight(bool hasTargets) { return hasTargets ? kChooserHeight : 0; }

// Removes the bar's touches from the frame, so that the app does not get them. In a window 405
// wide, a press at x 100 steps back, one at 300 steps on, and one at 200 is taken without effect.
void WindowRun::takeChooserTouches(WindowFrameInput& frame, int windowWidth, int barHeight) {
    const auto onBar = [&](const WindowTouch& t) {
        if (t.phase == WindowTouch::Phase::Began && t.position.y < static_cast<float>(barHeight)) {
            // The touch is remembered by id so that its later moves and its end are taken too,
            // even off the bar; the app would otherwise get a release without a press.
            chooserFingers_.insert(t.id);
            // The left third goes back, the right third on; the middle shows where one is.
            if (t.position.x < windowWidth / 3.f) picker_.step(-1);
            if (t.position.x > windowWidth * 2 / 3.f) picker_.step(+1);
            return true;
        }
        // A touch that began above the bar stays the app's, even when it slides down onto the bar.
        if (!chooserFingers_.count(t.id)) return false;
        if (t.phase == WindowTouch::Phase::Ended || t.phase == WindowTouch::Phase::Cancelled)
            chooserFingers_.erase(t.id);
        return true;
    };
    const auto chosenBefore = picker_.chosen();
    // The test has side effects, stepping the picker and tracking fingers; erase_if applies it
    // exactly once to each touch.
    std::erase_if(frame.touches, onBar);
    if (picker_.chosen() != chosenBefore) showChoiceInTitle();
}

// Fills a draw list kept between frames, so the labels of the last frame are cleared first. The
// layout is in window units, in six columns: one for each arrow and four for the two lines of
// text.
void WindowRun::drawChooser(int windowWidth, int barHeight, int pixelWidth) {
    DrawList& bar = chooserList_;
    bar.width = windowWidth;
    bar.height = barHeight;
    bar.clearColor = {0.1f, 0.1f, 0.16f, 1};
    bar.background = nullptr;
    bar.camera.reset();
    bar.ui.clear();
    std::string page = "No page in view: tap the arrows";
    if (const auto chosen = picker_.chosen()) {
        const std::string& target = picker_.targets()[*chosen];
        const std::string label = options_.pageLabel ? options_.pageLabel(target) : std::string();
        // The picker counts from 0 and the label from 1: index 0 among three targets reads "(1 of
        // 3)".
        page = target + (label.empty() ? "" : ", printed \"" + label + "\"") + "  (" + std::to_string(*chosen + 1) +
               " of " + std::to_string(picker_.targets().size()) + ")";
    }
    const float h = static_cast<float>(barHeight), w = static_cast<float>(windowWidth);
    TextStyle arrow;
    arrow.fontSize = h * 0.6f;
    arrow.alignment = TextAlignment::MiddleCenter;
    arrow.wrap = false;
    TextStyle name = arrow;
    name.fontSize = h * 0.3f;
    TextStyle keys = name;
    keys.fontSize = h * 0.22f;
    keys.color = {0.75f, 0.75f, 0.85f, 1};
    // A narrow window shrinks a line until it fits between the arrows (its signs are at most about
    // 0.6 em wide in the bar's font), instead of running under them.
    const auto fitted = [&](TextStyle style, const std::string& text) {
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx): an
        // arrow sign takes three bytes but counts once.
        const auto signs = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        const float widest = static_cast<float>(signs) * 0.6f * style.fontSize;
        // For example, 40 signs at size 18 are taken as 432 wide; in a window 405 wide there is
        // room for 270, so the size drops to 11.25.
        if (widest > w * 4 / 6) style.fontSize *= (w * 4 / 6) / widest;
        return style;
    };
    const std::string keyLine = "keys: \u2190 \u2192 (Page Up, Page Down), 1\u20139 and 0";
    bar.ui.push_back(UiLabelDraw{{0, 0, w / 6, h}, "\u25C0", arrow});
    bar.ui.push_back(UiLabelDraw{{w * 5 / 6, 0, w / 6, h}, "\u25B6", arrow});
    bar.ui.push_back(UiLabelDraw{{w / 6, h * 0.38f, w * 4 / 6, h * 0.6f}, page, fitted(name, page)});
    bar.ui.push_back(UiLabelDraw{{w / 6, 0, w * 4 / 6, h * 0.42f}, keyLine, fitted(keys, keyLine)});
    // A bar 60 units high in a window 400 units and 800 pixels wide becomes 120 pixels high. The
    // test avoids a division by zero for a window without width.
    const double scale = windowWidth > 0 ? double(pixelWidth) / windowWidth : 1;
    const int pixelsHigh = static_cast<int>(barHeight * scale + 0.5);
    glEnable(GL_SCISSOR_TEST);
    // Keeps whatever is drawn here, a clear included, off the app's view above the bar.
    glScissor(0, 0, pixelWidth, pixelsHigh);
    renderer_.render(bar, pixelWidth, pixelsHigh, 0, 0);
    glDisable(GL_SCISSOR_TEST);
}

void WindowRun::finish() {
    if (options_.sound) engine_.system<AudioSystem>().setOutput(nullptr);  // close the device with the window
}

}  // namespace engine
