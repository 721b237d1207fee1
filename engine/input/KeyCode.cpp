#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// "back" is another name of Escape; the first name of a key is the one it is written with.
constexpr std::array<std::pair<std::string_view, KeyCode>, 10> kNamed{{
    {"escape", KeyCode::Escape},
    {"back", KeyCode::Escape},
    {"return", KeyCode::Return},
    {"space", KeyCode::Space},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
}};

// One name per key of the alphabet and the digits, in KeyCode order.
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [keyName, code] : kNamed)
        if (lower == keyName) return code;
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
    return std::nullopt;
}

std::string_view keyCodeName(KeyCode key) {
    for (const auto& [keyName, code] : kNamed)
        if (code == key) return keyName;
    const int index = static_cast<int>(key);
    const int digit = index - static_cast<int>(KeyCode::Alpha0);
    if (digit >= 0 && digit < 10) return kDigits.substr(static_cast<std::size_t>(digit), 1);
    const int letter = index - static_cast<int>(KeyCode::A);
    if (letter >= 0 && letter < 26) return kLetters.substr(static_cast<std::size_t>(letter), 1);
    return {};
}

}  // namespace engine
