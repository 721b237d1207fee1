#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// The desktop window: SDL2 with an OpenGL 3.3 core context, phone-shaped by default (portrait,
// 90 % of the screen's usable height, centred on it), resizable and high-density aware; in the
// browser the page's canvas with WebGL 2, filling the page. The overlay is laid out in window
// units (size()), the renderer draws into the drawable's pixels (drawableSize()).
class WindowContext {
public:
    struct Size {
        int width = 0, height = 0;
    };

    // Throws std::runtime_error when there is no video device or no such context. A width or
    // height of 0 fits the window to the screen, with `extraHeight` units below the portrait view.
    explicit WindowContext(const std::string& title, int width = 0, int height = 0, int extraHeight = 0);

    // The window's place and size on a screen whose usable area (without panels) is given: 90 %
    // of the usable height (narrower screens: of the usable width), a portrait 9:16 view with
    // `extraHeight` below it, centred.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static Placement fitToScreen(int usableX, int usableY, int usableWidth, int usableHeight, int extraHeight = 0);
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
