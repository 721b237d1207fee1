#pragma once

#include <string_view>

#include "localization/LanguageTable.h"

// The line under each game's description in its start window: what to do, in a few words, so
// that a child can start without a grown-up reading the rules aloud.
namespace game_how_to {
inline constexpr const char* kZombies = "ZombieHowTo";
inline constexpr const char* kPartyPopper = "PartyPopperHowTo";
inline constexpr const char* kMatchIt = "MatchItHowTo";
inline constexpr const char* kPlatformer = "PlatformerHowTo";
}  // namespace game_how_to

// Adds the four lines at the end of one table, in every language in the same order. `entryFor`
// turns a text as written into what a label shows (Arabic joins its letters).
void addGameHowToEntries(LanguageTable& table, std::string_view language,
                         TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing));
