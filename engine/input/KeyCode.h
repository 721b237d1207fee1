#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the app and the desktop front end know. Escape is also the phone's back key.
enum class KeyCode {
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};

// "escape", "back", "return", "space", "backspace", "tab", "left", "right", "up", "down",
// "0".."9" and "a".."z" (any case).
std::optional<KeyCode> keyCodeFromName(std::string_view name);
// The name keyCodeFromName reads back: "escape", "return", ..., "0".."9", "a".."z".
std::string_view keyCodeName(KeyCode key);

}  // namespace engine
