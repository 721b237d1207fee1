#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

union SDL_Event;

namespace engine {

// A touch as the phone would report it, in screen pixels with the origin at the bottom left.
struct WindowTouch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    int id = 0;  // 0 is the mouse
    Phase phase = Phase::Began;
    Vec2 position;
};

// What one frame of window events amounts to for the app.
struct WindowFrameInput {
    std::vector<WindowTouch> touches;
    bool back = false;          // Escape, or Android's back key
    bool quit = false;          // the window was closed
    bool sentAway = false;      // minimised, or the app went to the background
    bool broughtBack = false;   // restored, or back in the foreground
    std::vector<int> digits;    // number keys, for the page picker
    std::vector<int> pageSteps;  // +1 next page (Right, Page Down), -1 previous (Left, Page Up)
    std::string text;           // typed text for the focused input field (UTF-8)
    int backspaces = 0;
    bool submit = false;        // Return
};

// Turns SDL events into touches and keys: the left mouse button is touch 0, SDL's finger events
// are touches 1, 2, ..., and the mouse events SDL makes up from fingers are ignored.
class WindowInput {
public:
    // `windowWidth/Height` in window units, the overlay's pixels.
    void translate(const SDL_Event& event, int windowWidth, int windowHeight, WindowFrameInput& out);

private:
    int touchIdFor(std::int64_t finger, bool release);

    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
