#include "engine/speech/EspeakSynthesizer.h"

// The browser build has no espeak-ng library yet: it has no voices, and the app says so where a
// page would be read aloud, as it does for a language without a voice.

namespace engine {

EspeakSynthesizer::EspeakSynthesizer() = default;

bool EspeakSynthesizer::hasVoice(std::string_view) const { return false; }

std::optional<SpokenLine> EspeakSynthesizer::speak(std::string_view, std::string_view) { return std::nullopt; }

}  // namespace engine
