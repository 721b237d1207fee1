#pragma once

#include <string>

#include "engine/speech/SpeechSynthesizer.h"

namespace engine {

// Speech from the espeak-ng library and its voice data, offline. The library keeps one voice set
// up for the whole process; every line names its own, so instances do not disturb each other.
class EspeakSynthesizer : public SpeechSynthesizer {
public:
    // A little slower than the library's default: the listeners are young.
    static constexpr int kWordsPerMinute = 145;

    EspeakSynthesizer();

    // False when the library or its voice data could not be found.
    bool ready() const { return sampleRate_ > 0; }
    bool hasVoice(std::string_view language) const override;
    std::optional<SpokenLine> speak(std::string_view utf8Text, std::string_view language) override;

private:
    int sampleRate_ = 0;
};

}  // namespace engine
