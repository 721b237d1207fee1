/*
 * Speaks a line through the espeak-ng library. The constructor sets the library up on first use
 * and keeps its sample rate, where 0 means not ready. speak() selects the voice, passes the text
 * on and lets collect() gather samples and word events into a local Collected.
 */
#include "engine/speech/EspeakSynthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <mutex>
#include <string>

namespace engine {
namespace {

// The library has to be set up once per process; this is that once.
int initializeLibrary() {
    static std::once_flag once;
    static int sampleRate = 0;
    std::call_once(once, [] {
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        // A failed setup is kept as 0 and not tried again in this process.
        sampleRate = rate > 0 ? rate : 0;
    });
    return sampleRate;
}

struct Collected {
    SpokenLine line;
};

int collect(short* wav, int count, espeak_EVENT* events) {
    if (!events) return 0;
    auto* into = static_cast<Collected*>(events->user_data);
    if (!into) return 0;
    // The library's last call has no samples but may still bring events.
    if (wav)
        for (int i = 0; i < count; ++i) into->line.samples.push_back(float(wav[i]) / 32768.0f);
    for (espeak_EVENT* e = events; e->type != espeakEVENT_LIST_TERMINATED; ++e)
        if (e->type == espeakEVENT_WORD && e->length > 0)
            into->line.words.push_back({static_cast<std::size_t>(e->text_position > 0 ? e->text_position - 1 : 0),
                                        static_cast<std::size_t>(e->length),
                                        double(e->sample) / into->line.sampleRate});
    return 0;
}

bool selectVoice(std::string_view language) {
    const std::string name(language);
    return espeak_SetVoiceByName(name.c_str()) == EE_OK;
}

}  // namespace

EspeakSynthesizer::EspeakSynthesizer() : sampleRate_(initializeLibrary()) {}

bool EspeakSynthesizer::hasVoice(std::string_view language) const {
    return ready() && !language.empty() && selectVoice(language);
}

std::optional<SpokenLine> EspeakSynthesizer::speak(std::string_view utf8Text, std::string_view language) {
    if (!ready() || language.empty() || !selectVoice(language)) return std::nullopt;
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_SetSynthCallback(collect);
    Collected collected;
    // Set before synthesis, because collect() divides by it to get word times.
    collected.line.sampleRate = sampleRate_;
    const std::string text(utf8Text);
    // The size includes the terminating zero. The last argument comes back as user_data in the
    // events, which is how collect() finds this line.
    const espeak_ERROR status = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &collected);
    espeak_Synchronize();
    if (status != EE_OK || collected.line.samples.empty()) return std::nullopt;
    return std::move(collected.line);
}

}  // namespace engine
