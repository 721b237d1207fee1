#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// The desktop window: SDL2 with an OpenGL 3.3 core context, phone-shaped (portrait 540 × 960)
// by default, resizable and high-density aware. The overlay is laid out in window units
// (size()), the renderer draws into the drawable's pixels (drawableSize()).
class WindowContext {
public:
    struct Size {
        int width = 0, height = 0;
    };

    // Throws std::runtime_error when there is no video device or no such context.
    explicit WindowContext(const std::string& title, int width = 540, int height = 960);
    ~WindowContext();
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    Size size() const;
    Size drawableSize() const;
    void setVSync(bool on);
    void setTitle(const std::string& title);
    void bindDefaultFramebuffer() const;
    void swap();
    SDL_Window* window() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
