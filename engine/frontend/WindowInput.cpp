/*
 * Adds SDL events to a frame's input record. translate() appends to the lists and text in `out`
 * and sets its flags without clearing them, so one record can gather many events and the caller
 * starts each frame with a new one. Between calls it remembers only whether the left button is
 * down and which touch id each finger holds.
 */
#include "engine/frontend/WindowInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Finds the finger's touch id, or gives it the lowest unused one, starting at 1 because 0 is the
// mouse. With fingers on 1 and 2, lifting the first frees 1 for the next new finger. On release
// the id is read before the entry is erased, so the Ended touch still carries it.
int WindowInput::touchIdFor(std::int64_t finger, bool release) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        int id = 1;  // the lowest free id, as phones number their touches
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
        it = fingers_.emplace(finger, id).first;
    }
    const int id = it->second;
    if (release) fingers_.erase(it);
    return id;
}

void WindowInput::translate(const SDL_Event& e, int windowWidth, int windowHeight, WindowFrameInput& out) {
    // SDL measures y from the top: in a window 960 high, y = 100 becomes 860.
    const auto screen = [&](float x, float y) { return Vec2{x, static_cast<float>(windowHeight) - y}; };
    switch (e.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.sentAway = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.broughtBack = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.sentAway = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.broughtBack = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Without this flag, a mouse that merely hovers would report moves, and a release
            // could end a touch that never began.
            mouseDown_ = true;
            out.touches.push_back({0, WindowTouch::Phase::Began,
                                   screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            out.touches.push_back({0, WindowTouch::Phase::Moved,
                                   screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            out.touches.push_back({0, WindowTouch::Phase::Ended,
                                   screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool up = e.type == SDL_FINGERUP;
            const WindowTouch::Phase phase = e.type == SDL_FINGERDOWN ? WindowTouch::Phase::Began
                                             : up                     ? WindowTouch::Phase::Ended
                                                                      : WindowTouch::Phase::Moved;
            // SDL gives finger positions as fractions of the window, unlike the mouse's window
            // units, so they are scaled first: x = 0.5 in a 540-wide window is 270.
            out.touches.push_back({touchIdFor(e.tfinger.fingerId, up), phase,
                                   screen(e.tfinger.x * windowWidth, e.tfinger.y * windowHeight)});
            break;
        }
        case SDL_KEYDOWN: {
            // A held key sends repeats. Digits drop them, while page steps and backspaces count
            // each one, so holding an arrow keeps turning pages.
            const SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) out.back = true;
            else if (key >= SDLK_0 && key <= SDLK_9 && !e.key.repeat) out.digits.push_back(key - SDLK_0);
            else if (key == SDLK_RIGHT || key == SDLK_PAGEDOWN)
                out.pageSteps.push_back(1);
            else if (key == SDLK_LEFT || key == SDLK_PAGEUP)
                out.pageSteps.push_back(-1);
            else if (key == SDLK_BACKSPACE) ++out.backspaces;
            else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) out.submit = true;
            break;
        }
        // Appended, because one frame can bring several text events.
        case SDL_TEXTINPUT: out.text += e.text.text; break;
        default: break;
    }
}

}  // namespace engine
