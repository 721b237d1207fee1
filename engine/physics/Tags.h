#pragma once

#include <string_view>

namespace engine {

// The tags that the app's scenes and components use.
struct Tags {
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Master = "Master";
    static constexpr std::string_view manager = "manager";
    static constexpr std::string_view pie = "pie";
    static constexpr std::string_view barnaby = "barnaby";
    static constexpr std::string_view life = "life";
    static constexpr std::string_view partyParticles = "partyParticles";
    static constexpr std::string_view zombie = "zombie";
    static constexpr std::string_view Platform = "Platform";
    static constexpr std::string_view Cactus = "Cactus";

    // Whether `tag` is one of the names above.
    static bool isKnown(std::string_view tag);
};

}  // namespace engine
