/*
 * Checks a tag against the declared names, matching case exactly.
 */
#include "engine/physics/Tags.h"

#include <algorithm>
#include <array>

namespace engine {

bool Tags::isKnown(std::string_view tag) {
    // A constant added to Tags must be listed here too to count as known.
    static constexpr std::array kAll{Untagged, MainCamera, Player, Master, manager, pie,
                                     barnaby,  life,       partyParticles, zombie, Platform, Cactus};
    return std::find(kAll.begin(), kAll.end(), tag) != kAll.end();
}

}  // namespace engine
