/*
 * Decodes the text to code points and walks it once, turning each word or Chinese sign into a hum
 * and a silence. A word's start is taken from the number of samples made so far, so the word times
 * match the sound exactly.
 */
#include "engine/speech/ToneSynthesizer.h"

#include <cmath>
#include <numbers>

#include "engine/frontend/Utf8.h"

namespace engine {
namespace {

bool isChineseSign(char32_t c) { return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF); }
bool isSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == 0x3000; }
bool isChinesePunctuation(char32_t c) { return (c >= 0x3001 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF1F); }

void hum(std::vector<float>& samples, double seconds) {
    const auto count = static_cast<std::size_t>(std::lround(seconds * ToneSynthesizer::kSampleRate));
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(0.4f * float(std::sin(2 * std::numbers::pi * 220.0 * double(i) / ToneSynthesizer::kSampleRate)));
}

void pause(std::vector<float>& samples) {
    // The samples added by resize are zero, which is silence.
    samples.resize(samples.size() + static_cast<std::size_t>(std::lround(ToneSynthesizer::kPauseSeconds * ToneSynthesizer::kSampleRate)));
}

}  // namespace

std::optional<SpokenLine> ToneSynthesizer::speak(std::string_view utf8Text, std::string_view language) {
    if (!hasVoice(language)) return std::nullopt;
    const std::u32string text = decodeUtf8(utf8Text);
    SpokenLine line;
    line.sampleRate = kSampleRate;
    auto say = [&](std::size_t begin, std::size_t length) {
        line.words.push_back({begin, length, double(line.samples.size()) / kSampleRate});
        // A two-letter word hums 0.25 + 2 × 0.05 = 0.35 s, 2800 samples; with 800 of pause the
        // next word starts at 0.45 s.
        hum(line.samples, wordSeconds(length));
        pause(line.samples);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i]) || isChinesePunctuation(text[i])) {
            ++i;
        } else if (isChineseSign(text[i])) {
            say(i++, 1);
        } else {
            // Other punctuation stays in the word: "hi," has three code points.
            const std::size_t begin = i;
            while (i < text.size() && !isSpace(text[i]) && !isChineseSign(text[i]) && !isChinesePunctuation(text[i])) ++i;
            say(begin, i - begin);
        }
    }
    // Text of only spaces and Chinese punctuation gives nothing and is not counted.
    if (line.words.empty()) return std::nullopt;
    ++linesSpoken;
    return line;
}

}  // namespace engine
