#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 10> kNamed{{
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
    for (const auto& [keyName, code] : kNamed)
        if (lower == keyName) return code;
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
    return std::nullopt;
}

}  // namespace engine
