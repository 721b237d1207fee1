#pragma once

#include <optional>
#include <string_view>

#include "engine/speech/SpokenLine.h"

namespace engine {

// Turns a line of text into speech, all of it at once, with the time each word starts. Voices are
// named by language code: "en", "ar", "cmn", "fr", "es", "pt", "nl".
class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;

    virtual bool hasVoice(std::string_view language) const = 0;
    // Nothing when there is no voice for the language or the text could not be spoken.
    virtual std::optional<SpokenLine> speak(std::string_view utf8Text, std::string_view language) = 0;
};

}  // namespace engine
