/*
 * Opens an SDL window with an OpenGL context and passes title, size, vsync and swap calls on to
 * SDL. The constructor takes the video subsystem, the window and the context in that order, and
 * undoes the earlier steps itself before it throws, because the destructor does not run for an
 * object whose constructor failed. The destructor releases them in reverse order.
 */
#include "engine/frontend/WindowContext.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/frontend/GlApi.h"

namespace engine {

WindowContext::WindowContext(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video device: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // Copied first, since the cleanup calls below may replace SDL's error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no OpenGL 3.3 core context: " + error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval applies to the current context, so this has to follow SDL_GL_MakeCurrent.
    setVSync(true);
}

void WindowContext::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

WindowContext::~WindowContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    // SDL counts the users of a subsystem, so this gives up only this window's share.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // the last user: let SDL free its hints and the rest
}

WindowContext::Size WindowContext::size() const {
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

// Can be larger than size() on a high-density display: at scale 2 a 540 × 960 window has 1080 ×
// 1920 pixels.
WindowContext::Size WindowContext::drawableSize() const {
    Size s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    return s;
}

void WindowContext::setVSync(bool on) {
    // Late swap tearing where the driver has it, else plain vsync.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void WindowContext::bindDefaultFramebuffer() const { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void WindowContext::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
