#include "engine/frontend/DesktopFrontEnd.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/DrawListRenderer.h"
#include "engine/frontend/FramePacer.h"
#include "engine/frontend/SceneCollector.h"
#include "engine/frontend/RenderTarget.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "engine/frontend/TableTop.h"
#include "engine/frontend/WindowContext.h"
#include "engine/input/Input.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

InputField* focusedInputField(Engine& engine) {
    for (InputField* field : engine.findObjectsOfType<InputField>())
        if (field->isFocused()) return field;
    return nullptr;
}

// Typing goes to the focused input field; without one, number keys pick pages.
void routeKeys(Engine& engine, WindowFrameInput& frame, PagePicker& picker) {
    InputField* field = focusedInputField(engine);
    if (field) {
        // The back key puts the keyboard away first, as on the phone.
        if (frame.back) {
            field->deactivateInputField();
            frame.back = false;
        }
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        for (int i = 0; i < frame.backspaces; ++i) field->backspace();
        if (!frame.text.empty()) field->typeText(frame.text);
        if (frame.submit) field->deactivateInputField();
        frame.digits.clear();
        frame.pageSteps.clear();
        return;
    }
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    for (const int digit : frame.digits) picker.pressDigit(digit);
    for (const int direction : frame.pageSteps) picker.step(direction);
}

// The window's touches and keys, for the engine's next input step. The mouse goes in as the mouse
// (the engine makes its left button touch 0); fingers as touches.
void feedInput(Engine& engine, const WindowFrameInput& frame) {
    Input& input = engine.system<Input>();
    for (const WindowTouch& t : frame.touches) {
        if (t.id == Input::kMouseFingerId) {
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
    for (const int digit : frame.digits)
        input.tapKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit));
}

}  // namespace

bool DesktopFrontEnd::hasDisplay() {
    return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER");
}

int DesktopFrontEnd::runWindowed(Engine& engine, const WindowOptions& options, const FrameCallback& perFrame) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    WindowContext window(options.title, options.width, options.height);
    window.setVSync(false);  // the pacer keeps the app's own frame rate
    DrawListRenderer renderer;
    SceneCollector collector;
    FramePacer pacer;
    WindowInput input;
    DrawList list;
    const TextureHandle tableTop = makeTableTop();
    TextureHandle background = tableTop;
    PagePicker picker(options.pageTargets, [&](const std::string& target, bool found) {
        background = found && options.pagePicture ? options.pagePicture(target) : nullptr;
        if (!background) background = tableTop;
        if (options.onPagePicked) options.onPagePicked(target, found);
    });
    // With the picker the title names the page in view, the one thing the picture may not show.
    const auto showChoiceInTitle = [&] {
        if (!options.windowTitle && !options.pageTargets.empty())
            window.setTitle(options.title + ": " + picker.describeChoice());
    };
    std::string shownTitle;
    showChoiceInTitle();
    SDL_StopTextInput();
    engine.system<Platform>().setServices(std::make_unique<DesktopPlatform>());
    if (options.sound) {
        auto sound = std::make_unique<OpenALOutput>();
        if (!sound->isOpen())
            engine.log().warning("No sound device found (" + sound->error() + "): the app plays silently");
        engine.system<AudioSystem>().setOutput(std::move(sound));
    }

    double delta = HeadlessPlayer::kDefaultFrameDuration;
    for (;;) {
        const auto chosenBefore = picker.chosen();
        const WindowContext::Size size = window.size();
        engine.system<Screen>().setSize(size.width, size.height);
        WindowFrameInput frame;
        for (SDL_Event event; SDL_PollEvent(&event);) input.translate(event, size.width, size.height, frame);
        ApplicationEvents& application = engine.system<ApplicationEvents>();
        if (frame.sentAway) application.pause();
        if (frame.broughtBack) application.resume();
        if (frame.quit || application.quitRequested()) {
            application.quit();
            break;
        }
        routeKeys(engine, frame, picker);
        if (picker.chosen() != chosenBefore) showChoiceInTitle();
        feedInput(engine, frame);
        if (options.onInput) options.onInput(engine, frame);
        if (perFrame && !perFrame(engine)) break;

        engine.step(delta);

        list.width = size.width;
        list.height = size.height;
        collector.collect(engine, list);
        TextureHandle camera = options.cameraPicture ? options.cameraPicture() : nullptr;
        list.background = camera ? camera : background;
        window.bindDefaultFramebuffer();
        const WindowContext::Size pixels = window.drawableSize();
        renderer.render(list, pixels.width, pixels.height);
        if (options.wantsScenePicture && options.scenePicture && options.wantsScenePicture()) {
            DrawList scene = list;
            collector.collect(engine, scene, false);
            scene.background = list.background;
            RenderTarget target(size.width, size.height);
            target.bind();
            renderer.render(scene);
            options.scenePicture(target.readPixels());
            window.bindDefaultFramebuffer();
        }
        window.swap();
        if (options.windowTitle) {
            if (std::string title = options.windowTitle(); title != shownTitle) {
                window.setTitle(title);
                shownTitle = std::move(title);
            }
        }
        delta = pacer.wait(engine.time().targetFrameRate());
    }
    if (options.sound) engine.system<AudioSystem>().setOutput(nullptr);  // close the device with the window
    return 0;
}

int DesktopFrontEnd::runHeadless(HeadlessPlayer& player, const std::string& directory, int every,
                                 std::int64_t frames, const FrameCallback& perFrame,
                                 std::vector<std::string>* written) {
    ScreenshotSystem& shots = player.engine().system<ScreenshotSystem>();
    if (!shots.started()) shots.start(directory, every);
    for (std::int64_t i = 0; i < frames; ++i) {
        if (perFrame && !perFrame(player.engine())) break;
        player.step();
    }
    if (written) *written = shots.written();
    return 0;
}

}  // namespace engine
