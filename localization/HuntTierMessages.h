#pragma once

#include <string_view>

#include "localization/LanguageTable.h"

// What the hunt tells the child about its tiers, in every interface language: why a locked tier
// cannot be chosen yet ("SilverLocked", "GoldLocked") and that a tier has just opened and how to
// choose it ("SilverUnlocked", "GoldUnlocked"). Added at the end of a table; `entryFor` turns a text
// as written into what a label shows.
// The key of the message that says what opens a locked tier (1 silver, 2 gold), and of the one that
// says it has just opened.
const char* huntTierLockedKey(int tier);
const char* huntTierOpenedKey(int tier);

void addHuntTierMessages(LanguageTable& table, std::string_view language,
                         TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing));
