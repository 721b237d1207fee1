#pragma once

#include <optional>
#include <string>
#include <string_view>

// The interface language a command-line word names: its settings name ("Arabic") or its code
// ("ar"), in any case. Nothing for a word that names none of the seven.
std::optional<std::string> languageFromArgument(std::string_view word);

// "English (en), Spanish (es), ...": what the tools' usage lists.
std::string languageArgumentChoices();
