#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/speech/SpeechSynthesizer.h"

namespace engine {

class Engine;

// The engine's voice. Natively espeak-ng speaks; a browser front end or a test installs its own
// synthesizer (tests: a ToneSynthesizer, whose word times they know).
class Speech : public EngineSystem {
public:
    explicit Speech(Engine& engine);
    ~Speech() override;

    void setSynthesizer(std::unique_ptr<SpeechSynthesizer> synthesizer) { synthesizer_ = std::move(synthesizer); }
    SpeechSynthesizer& synthesizer();

private:
    std::unique_ptr<SpeechSynthesizer> synthesizer_;
};

}  // namespace engine
