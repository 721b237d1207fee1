#pragma once

#include <string_view>

// The speech voice of each interface language, by the language's settings name ("Arabic" speaks
// with "ar"); empty for a name that is not one of the seven.
std::string_view speechVoiceFor(std::string_view language);
