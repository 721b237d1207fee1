// What reading a page aloud costs the frame it starts in: espeak-ng speaking page 15's line (the
// longest of the book) in each language, all at once; and the hunt map's first opening, which
// paints the fifteen small pictures.
#include <benchmark/benchmark.h>

#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "engine/speech/EspeakSynthesizer.h"
#include "localization/StoryLines.h"
#include "readaloud/SpeechVoices.h"

namespace {

void BM_SpeakLine(benchmark::State& state, const char* language) {
    engine::EspeakSynthesizer speech;
    const std::string line(findStoryLine("Page15")->in(language));
    const std::string_view voice = speechVoiceFor(language);
    double seconds = 0;
    for (auto _ : state) {
        auto spoken = speech.speak(line, voice);
        seconds = spoken ? spoken->seconds() : 0;
        benchmark::DoNotOptimize(spoken);
    }
    state.counters["speech_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_SpeakLine, English, "English")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpeakLine, Arabic, "Arabic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpeakLine, Chinese, "Chinese")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpeakLine, French, "French")->Unit(benchmark::kMillisecond);

void BM_HuntMapPicture(benchmark::State& state) {
    const book::BookPage& page = *book::findPage("Page27");
    for (auto _ : state) benchmark::DoNotOptimize(book::paintPage(page, {300, 420}));
}
BENCHMARK(BM_HuntMapPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
