/*
 * Checks two speech synthesizers and the WAV files that hold sound. The tone synthesizer's timing
 * follows from word lengths, so its starts are compared with a sum worked out here; espeak's
 * timing is not known beforehand, so just the order of its words and their place inside the sound
 * are checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/speech/EspeakSynthesizer.h"
#include "engine/speech/ToneSynthesizer.h"
#include "engine/speech/WavFile.h"

namespace {

using engine::SpokenLine;
using engine::ToneSynthesizer;

// Where each word of the model's speech starts: the hums and pauses of the words before it.
double startOf(const std::vector<std::size_t>& lengthsBefore) {
    // Each word adds its hum and the pause after it, so the lengths of a whole line give its full
    // duration, closing pause included.
    double t = 0;
    for (std::size_t n : lengthsBefore) t += ToneSynthesizer::wordSeconds(n) + ToneSynthesizer::kPauseSeconds;
    return t;
}

TEST(ToneSynthesizer, WordsAreRunsBetweenSpacesAndEachChineseSignWithKnownStarts) {
    ToneSynthesizer speech;
    struct Case {
        const char* text;
        const char* voice;
        std::vector<std::pair<std::size_t, std::size_t>> words;  // begin, length in code points
    };
    // Positions count code points, not bytes: the second Arabic word starts at 4, though its UTF-8
    // bytes start at 7. Full stops stay with their word, a double space makes no empty word, and
    // the Chinese comma at 4 is skipped.
    const Case cases[] = {
        {"Out hopped  a bunny.", "en", {{0, 3}, {4, 6}, {12, 1}, {14, 6}}},
        {"قفز أرنب", "ar", {{0, 3}, {4, 4}}},
        {"米拉戳了，帽子", "cmn", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<SpokenLine> line = speech.speak(c.text, c.voice);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->words.size(), c.words.size());
        std::vector<std::size_t> before;
        for (std::size_t i = 0; i < c.words.size(); ++i) {
            EXPECT_EQ(line->words[i].textBegin, c.words[i].first);
            EXPECT_EQ(line->words[i].textLength, c.words[i].second);
            EXPECT_NEAR(line->words[i].startSeconds, startOf(before), 1e-9);
            // Added after the checks, so that before holds just the words ahead of this one.
            before.push_back(c.words[i].second);
        }
        EXPECT_NEAR(line->seconds(), startOf(before), 1e-3);
        // Before the first word there is none, a word owns the very moment it starts, and the last
        // one stays current after the sound has ended.
        EXPECT_EQ(line->wordAt(-0.01), -1);
        EXPECT_EQ(line->wordAt(line->words[1].startSeconds - 1e-6), 0);
        EXPECT_EQ(line->wordAt(line->words[1].startSeconds), 1);
        EXPECT_EQ(line->wordAt(1e9), static_cast<int>(c.words.size()) - 1);
    }
    EXPECT_FALSE(speech.speak("hello", "tlh"));
    EXPECT_FALSE(speech.speak("  ", "en"));
}

TEST(WavFile, WritesWhatItReadsBackAndRefusesOtherFiles) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("muddle-wav-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::vector<float> samples{0, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    ASSERT_TRUE(engine::WavFile::write((dir / "a.wav").string(), samples, 22050));
    // A header of 44 bytes, then two bytes a sample: 56 for these six.
    EXPECT_EQ(std::filesystem::file_size(dir / "a.wav"), 44u + 2 * samples.size());
    const auto sound = engine::WavFile::read((dir / "a.wav").string());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sampleRate, 22050);
    ASSERT_EQ(sound->samples.size(), samples.size());
    // Sixteen bits give steps of about 1/32768, so this allows two steps of rounding.
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(sound->samples[i], samples[i], 1.0 / 16000);
    // The right marks at the start are not enough without sound data behind them.
    std::ofstream(dir / "b.wav") << "RIFF0000WAVEnothing here";
    EXPECT_FALSE(engine::WavFile::read((dir / "b.wav").string()));
    EXPECT_FALSE(engine::WavFile::read((dir / "missing.wav").string()));
    EXPECT_FALSE(engine::WavFile::write((dir / "no" / "such" / "folder.wav").string(), samples, 22050));
    std::filesystem::remove_all(dir);
}

TEST(EspeakSynthesizer, SpeaksEveryVoiceWithWordsInOrderInsideTheSound) {
    engine::EspeakSynthesizer speech;
    ASSERT_TRUE(speech.ready()) << "espeak-ng or its voice data is missing";
    for (const char* voice : {"en", "ar", "cmn", "fr", "es", "pt", "nl"}) {
        SCOPED_TRACE(voice);
        EXPECT_TRUE(speech.hasVoice(voice));
        // Comparing with a std::string compares the text; two plain pointers would compare
        // addresses.
        const auto line = speech.speak(voice == std::string("cmn") ? "你好，朋友" : "one two three", voice);
        ASSERT_TRUE(line);
        // With fewer than two words the loop below would check nothing.
        ASSERT_GE(line->words.size(), 2u);
        for (std::size_t i = 1; i < line->words.size(); ++i) {
            EXPECT_GT(line->words[i].startSeconds, line->words[i - 1].startSeconds);
            EXPECT_GT(line->words[i].textBegin, line->words[i - 1].textBegin);
        }
        EXPECT_LT(line->words.back().startSeconds, line->seconds());
    }
    EXPECT_FALSE(speech.hasVoice("no-such-voice"));
    EXPECT_FALSE(speech.speak("hello", "no-such-voice"));
}

}  // namespace
