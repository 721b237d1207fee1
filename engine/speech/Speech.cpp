/*
 * Makes the espeak-ng synthesizer on first request, unless setSynthesizer() has already installed
 * another one.
 */
#include "engine/speech/Speech.h"

#include "engine/speech/EspeakSynthesizer.h"

namespace engine {

Speech::Speech(Engine&) {}

Speech::~Speech() = default;

SpeechSynthesizer& Speech::synthesizer() {
    if (!synthesizer_) synthesizer_ = std::make_unique<EspeakSynthesizer>();
    return *synthesizer_;
}

}  // namespace engine
