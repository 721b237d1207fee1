/*
 * Runs the say command inside the test process and judges it by its status, its error text and the
 * sound file it leaves. Spoken lines are read back from disk and checked for length and loudness,
 * the English story lines are compared with the book's pages, and bad arguments must be refused
 * with the right message. The sound files go to a temporary folder that is made before a test and
 * removed after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "book/BookPages.h"
#include "engine/frontend/Utf8.h"
#include "engine/speech/WavFile.h"
#include "localization/StoryLines.h"
#include "tools/SayCommand.h"

namespace {

namespace fs = std::filesystem;

struct SayRun {
    int status;
    std::string out, err;
};

SayRun say(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runSayCommand(args, out, err);
    return {status, out.str(), err.str()};
}

class SayCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("muddle-say-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// What a voice reading to a child takes for a line: Chinese signs are syllables, other scripts
// are counted in letters (a word of five letters or so takes between 0.15 and 0.9 s).
std::pair<double, double> plausibleSeconds(std::string_view line) {
    const std::u32string text = engine::decodeUtf8(line);
    std::size_t units = 0;
    // A space adds nothing and punctuation counts like a letter; a sign from U+4E00 to U+9FFF
    // counts as five.
    for (char32_t c : text) units += c >= 0x4E00 && c <= 0x9FFF ? 5 : (c != U' ' ? 1 : 0);
    // Twenty letters give 0.6 to 4.6 s, ten Chinese signs (50 units) 1.5 to 10 s. The extra second
    // in the upper bound leaves room for pauses, which weigh most in short lines.
    return {0.03 * double(units), 0.18 * double(units) + 1.0};
}

// Loudness as the root of the mean square. No samples give 0 instead of a division by zero, so an
// empty recording fails the audibility check.
double rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

TEST_F(SayCommand, EveryLanguagesLineOfEveryPageIsSpokenAudiblyAtAPlausibleLength) {
    const char* languages[] = {"English", "Spanish", "Portuguese", "Dutch", "Arabic", "French", "Chinese"};
    for (const StoryLine& page : storyLines()) {
        for (const char* language : languages) {
            SCOPED_TRACE(std::string(page.target) + " " + language);
            // Page and language are both in the name, so no run can pass on a file that another
            // pair wrote.
            const std::string file = (dir / (std::string(page.target) + language + ".wav")).string();
            const SayRun run = say({page.target, "--language", language, "--out", file});
            ASSERT_EQ(run.status, 0) << run.err;
            const auto sound = engine::WavFile::read(file);
            ASSERT_TRUE(sound);
            const double seconds = double(sound->samples.size()) / sound->sampleRate;
            const auto [shortest, longest] = plausibleSeconds(page.in(language));
            EXPECT_GE(seconds, shortest);
            EXPECT_LE(seconds, longest);
            EXPECT_GT(rms(sound->samples), 0.01);
        }
    }
}

TEST_F(SayCommand, EnglishLinesAreTheOnesPrintedOnThePages) {
    std::size_t printed = 0;
    for (const book::BookPage& page : book::bookPages()) {
        if (!page.inBook) continue;
        ++printed;
        const StoryLine* line = findStoryLine(page.target);
        ASSERT_TRUE(line) << page.target;
        EXPECT_EQ(page.storyLine, line->english);
    }
    // Each printed page has found its line above, so equal counts also show that no story line
    // lacks a printed page, as long as the pages' targets differ.
    EXPECT_EQ(printed, storyLines().size());
}

TEST_F(SayCommand, RefusesWhatItCannotSay) {
    const std::string file = (dir / "x.wav").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Status 2 goes with arguments that are refused, 1 with a file that can't be written. The last
    // case names a folder that was never made, and its arguments are otherwise valid: the language
    // may be left out.
    const Case cases[] = {
        {{"Page05"}, 2, "usage:"},
        {{"--out", file}, 2, "usage:"},
        {{"Page05", "--language", "Klingon", "--out", file}, 2, "unknown language \"Klingon\""},
        {{"Page99", "--out", file}, 2, "no page \"Page99\""},
        {{"WrongBookGlassRiddle", "--out", file}, 2, "no page"},
        {{"Page05", "--loud", "--out", file}, 2, "unexpected \"--loud\""},
        {{"Page05", "--out", (dir / "no" / "folder.wav").string()}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const SayRun run = say(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // All refused runs that named this path must have stopped before creating the file.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(say({"--help"}).status, 0);
}

}  // namespace
