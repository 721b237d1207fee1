/*
 * Looks a settings language name up in a fixed table by exact, case-sensitive match; the views it
 * returns point at string literals, so they stay valid.
 */
#include "readaloud/SpeechVoices.h"

#include <array>
#include <utility>

std::string_view speechVoiceFor(std::string_view language) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> voices{{
        {"English", "en"}, {"Spanish", "es"}, {"Portuguese", "pt"}, {"Dutch", "nl"},
        {"Arabic", "ar"},  {"French", "fr"},  {"Chinese", "cmn"},
    }};
    for (const auto& [name, voice] : voices)
        if (name == language) return voice;
    return {};
}
