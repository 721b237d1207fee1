/*
 * Opens and closes an SDL2 window with its OpenGL context, and reports its size both in window
 * units and in drawable pixels. The constructor goes through hints, video subsystem, context
 * attributes, window and context in that order, because SDL reads hints and attributes when it
 * creates what follows. A failure on the way releases what was already made and throws
 * std::runtime_error. The browser build asks for OpenGL ES 3.0 and can take the page's size; the
 * desktop build asks for a 3.3 core profile and can place the window through fitToScreen.
 */
#include "engine/frontend/WindowContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/frontend/GlApi.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

// The height comes first, and the width follows from what is left of it above extraHeight. With
// 1280 x 800 usable and no extra height this gives 720 high and 405 wide, at x 437 and y 40.
WindowContext::Placement WindowContext::fitToScreen(int usableX, int usableY, int usableWidth, int usableHeight,
                                                    int extraHeight) {
    Placement p;
    p.height = static_cast<int>(std::lround(usableHeight * 0.9));
    p.width = static_cast<int>(std::lround((p.height - extraHeight) * 9.0 / 16.0));
    // A usable area of 500 x 1000 first gives 900 high and 506 wide; that is over the 450 allowed,
    // so the size becomes 450 x 800.
    if (p.width > usableWidth * 0.9) {  // a screen taller than wide
        p.width = static_cast<int>(std::lround(usableWidth * 0.9));
        p.height = static_cast<int>(std::lround(p.width * 16.0 / 9.0)) + extraHeight;
    }
    p.x = usableX + (usableWidth - p.width) / 2;
    p.y = usableY + (usableHeight - p.height) / 2;
    return p;
}

WindowContext::WindowContext(const std::string& title, int width, int height, int extraHeight) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
#ifndef __EMSCRIPTEN__
    // Only the displays named will do: with a display that is not there SDL would fall back to a
    // driver that shows nothing, and the app would run unseen.
    const auto named = [](const char* variable) {
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        // Unset and empty count as the same below.
        const char* value = std::getenv(variable);
        return std::string(value ? value : "");
    };
    // A driver named in the environment is left for SDL to use. Otherwise, with both displays
    // named, the list is "x11,wayland", tried in that order.
    if (named("SDL_VIDEODRIVER").empty()) {
        std::string drivers = named("DISPLAY").empty() ? "" : "x11";
        if (!named("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (named("SDL_VIDEODRIVER").empty()) {
            std::string shown;
            if (!named("DISPLAY").empty()) shown = "DISPLAY=" + named("DISPLAY");
            if (!named("WAYLAND_DISPLAY").empty())
                shown += (shown.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=" + named("WAYLAND_DISPLAY"));
            throw std::runtime_error("no display answers at " + shown);
        }
        throw std::runtime_error(std::string("no video device: ") + SDL_GetError());
    }
#else
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video device: ") + SDL_GetError());
#endif
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // The canvas fills the page.
    (void)extraHeight;
    int x = SDL_WINDOWPOS_UNDEFINED, y = SDL_WINDOWPOS_UNDEFINED;
    if (width <= 0 || height <= 0) {
        width = EM_ASM_INT({ return window.innerWidth; });
        height = EM_ASM_INT({ return window.innerHeight; });
    }
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // One missing dimension is enough to have both replaced.
    if (width <= 0 || height <= 0) {
        // These bounds stand in when SDL cannot tell the usable area, as the call's result is not
        // checked.
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        const Placement p = fitToScreen(usable.x, usable.y, usable.w, usable.h, extraHeight);
        x = p.x;
        y = p.y;
        width = p.width;
        height = p.height;
    }
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), x, y, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The message is copied before the clean-up, whose own SDL calls could replace it. The
        // destructor does not run for a constructor that throws, so each failure releases things
        // by hand.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no OpenGL context: " + error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    setVSync(true);
}

void WindowContext::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

WindowContext::~WindowContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // the last user: let SDL free its hints and the rest
}

WindowContext::Size WindowContext::size() const {
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

WindowContext::Size WindowContext::drawableSize() const {
    Size s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    return s;
}

void WindowContext::setVSync(bool on) {
#ifdef __EMSCRIPTEN__
    // The page draws on the browser's own animation frames; SDL would change the page's loop.
    (void)on;
    return;
#endif
    // Late swap tearing where the driver has it, else plain vsync.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with vsync off, or when the driver refuses the interval -1.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void WindowContext::bindDefaultFramebuffer() const { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void WindowContext::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
