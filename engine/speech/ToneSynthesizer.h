#pragma once

#include <set>
#include <string>

#include "engine/speech/SpeechSynthesizer.h"

namespace engine {

// The headless model of a synthesizer: every word becomes a short hum whose length follows the
// word's length, with a pause after it, so tests know to the sample when each word starts.
// Words are runs of text between spaces; each Chinese sign is a word of its own.
class ToneSynthesizer : public SpeechSynthesizer {
public:
    static constexpr int kSampleRate = 8000;
    static constexpr double kSecondsPerWord = 0.25;
    static constexpr double kSecondsPerSign = 0.05;  // added for each code point of the word
    static constexpr double kPauseSeconds = 0.1;

    // Seconds of the hum for a word of `codePoints` code points.
    static double wordSeconds(std::size_t codePoints) { return kSecondsPerWord + kSecondsPerSign * double(codePoints); }

    bool hasVoice(std::string_view language) const override { return voices.count(std::string(language)) > 0; }
    std::optional<SpokenLine> speak(std::string_view utf8Text, std::string_view language) override;

    std::set<std::string> voices{"en", "ar", "cmn", "fr", "es", "pt", "nl"};
    int linesSpoken = 0;
};

}  // namespace engine
