#include "engine/frontend/DesktopFrontEnd.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "engine/frontend/WindowRun.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

[[maybe_unused]] bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

#ifdef __EMSCRIPTEN__
struct BrowserFrames {
    std::function<bool()> frame;
    std::function<void()> finish;
};

void browserFrame(void* frames) {
    auto* loop = static_cast<BrowserFrames*>(frames);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->finish();
}
#endif

// Runs `frame` until it returns false, then `finish`. On the desktop a plain loop; in the browser
// each frame is one of the page's animation frames, and this never returns: its caller's stack is
// given up, so whatever the frames use lives on the heap (WindowRun, and what the caller handed
// over in WindowOptions::keepAlive).
void runFrames(const std::function<bool()>& frame, const std::function<void()>& finish) {
#ifdef __EMSCRIPTEN__
    static BrowserFrames frames;  // the one window of the page
    frames = {frame, finish};
    emscripten_set_main_loop_arg(browserFrame, &frames, 0, 1);
#else
    while (frame()) {
    }
    finish();
#endif
}

}  // namespace

bool DesktopFrontEnd::hasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER");
#endif
}

int DesktopFrontEnd::runWindowed(Engine& engine, const WindowOptions& options, const FrameCallback& perFrame) {
    auto run = std::make_shared<WindowRun>(engine, options, perFrame);
    runFrames([run] { return run->frame(); }, [run] { run->finish(); });
    return 0;
}

// Steps the player up to the given number of frames, stopping early if perFrame returns false, and
// copies the list of written screenshots out if the caller asks for it.
int DesktopFrontEnd::runHeadless(HeadlessPlayer& player, const std::string& directory, int every,
                                 std::int64_t frames, const FrameCallback& perFrame,
                                 std::vector<std::string>* written) {
    ScreenshotSystem& shots = player.engine().system<ScreenshotSystem>();
    // Started only once: a later call on the same player goes on with the first directory and
    // interval.
    if (!shots.started()) shots.start(directory, every);
    for (std::int64_t i = 0; i < frames; ++i) {
        // Runs before the step, so a false on the first pass means that no frame is stepped.
        if (perFrame && !perFrame(player.engine())) break;
        player.step();
    }
    if (written) *written = shots.written();
    return 0;
}

}  // namespace engine
