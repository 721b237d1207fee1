/*
 * Runs the strings command in-process and checks what it prints: one JSON object per line for each
 * row of the chosen table, in table order. run() hands the arguments to runStringsCommand(),
 * captures both streams and parses the output, so the tests work on a status, a list of objects
 * and an error text. They cover the default language, how languages are named, the written and
 * shown forms of Arabic, and the failure path.
 */
#include "tools/StringsCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "text/ArabicShaper.h"

namespace {

// Result of one run: the exit status, the standard output parsed line by line, and the error
// output as plain text.
struct CommandRun {
    int status;
    std::vector<nlohmann::ordered_json> lines;
    std::string err;
};

CommandRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    // Members in a braced list are initialised from left to right, so the command has finished
    // before err.str() is read. Moving err ahead of status would capture an empty text.
    CommandRun result{runStringsCommand(args, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    // Parsing throws on a line that is not complete JSON, so an object spread over several lines
    // or a stray message on standard output fails the test.
    for (std::string line; std::getline(lines, line);) result.lines.push_back(nlohmann::ordered_json::parse(line));
    return result;
}

TEST(StringsCommand, PrintsEnglishByDefaultOneEntryPerLineInTableOrder) {
    const CommandRun english = run({});
    ASSERT_EQ(english.status, 0);
    ASSERT_EQ(english.lines.size(), 151u);
    // ordered_json keeps the fields as printed, so comparing the dump pins down their order too.
    // An absent alignment is printed as null, not left out.
    EXPECT_EQ(english.lines.front().dump(),
              R"({"key":"PointCamera","text":"Point the camera at a\npicture in the book",)"
              R"("written":"Point the camera at a\npicture in the book","fontSize":60,)"
              R"("lineSpacing":-25,"alignment":null})");
    EXPECT_EQ(english.lines[22]["key"], "TheBook");
    // Compared as text because the value should read as it was given; a float widened to double
    // would show extra digits after -9.06.
    EXPECT_EQ(english.lines[22]["lineSpacing"].dump(), "-9.06");
    EXPECT_EQ(english.lines[32]["key"], "OnScanLoss");
    EXPECT_EQ(english.lines[32]["alignment"], "MiddleLeft");
    EXPECT_EQ(english.lines[115]["key"], "GetGlassRiddleHere");
    EXPECT_EQ(english.lines.back()["key"], "PlatformerHowTo");
    EXPECT_EQ(run({"English"}).lines, english.lines);
}

TEST(StringsCommand, PrintsTheNamedLanguage) {
    const CommandRun arabic = run({"Arabic"});
    ASSERT_EQ(arabic.status, 0);
    ASSERT_EQ(arabic.lines.size(), 151u);
    EXPECT_EQ(arabic.lines[32]["alignment"], "MiddleRight");
    const CommandRun french = run({"French"});
    EXPECT_EQ(french.lines[101]["key"], "SoftwareEngineerMesh");
    EXPECT_EQ(french.lines[101]["fontSize"].dump(), "12.4");
}

// A translator edits the text as written; the shown text is what shaping makes of it.
TEST(StringsCommand, ArabicLinesCarryTheWrittenTextBesideTheShapedOne) {
    const CommandRun arabic = run({"Arabic"});
    ASSERT_EQ(arabic.status, 0);
    for (const auto& line : arabic.lines) {
        const std::string written = line["written"];
        const std::string shown = line["text"];
        SCOPED_TRACE(line["key"].get<std::string>());
        // no presentation forms (U+FB50..U+FEFF start with the bytes EF AD..EF BB) in the written text
        for (const char* lead : {"\xEF\xAD", "\xEF\xAE", "\xEF\xB9", "\xEF\xBA", "\xEF\xBB"})
            EXPECT_EQ(written.find(lead), std::string::npos);
        // ZombieDescription is put together from separately shaped pieces around its number, so
        // shaping the written text in one go does not reproduce it. Rows whose two forms are equal
        // have nothing to shape.
        if (written != shown && line["key"] != "ZombieDescription") {
            EXPECT_EQ(text::ArabicShaper::shape(written), shown);
        }
    }
    EXPECT_EQ(arabic.lines[0]["written"], "وجّه الكاميرا نحو\nصورة في الكتاب");
    const auto zombies = std::find_if(arabic.lines.begin(), arabic.lines.end(),
                                      [](const auto& line) { return line["key"] == "ZombieDescription"; });
    ASSERT_NE(zombies, arabic.lines.end());
    EXPECT_EQ((*zombies)["written"], "أصِب 25 زومبي\nيقطين بأسرع ما يمكن!");
    // other languages are written as shown
    for (const auto& line : run({"French"}).lines) EXPECT_EQ(line["written"], line["text"]);
}

TEST(StringsCommand, UnknownLanguageOrExtraWordsFailWithStatus2) {
    const CommandRun unknown = run({"Klingon"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.lines.empty());
    // The message repeats the rejected word and lists the accepted names with their codes, so a
    // user can correct the call from it.
    EXPECT_NE(unknown.err.find("unknown language \"Klingon\""), std::string::npos);
    EXPECT_NE(unknown.err.find("English (en), Spanish (es), Portuguese (pt), Dutch (nl), Arabic (ar), French (fr), "
                               "Chinese (zh)"),
              std::string::npos);
    EXPECT_EQ(run({"French", "Dutch"}).status, 2);
    // Near misses must fail: a prefix of a name or code, a name with a space inside, and a code
    // with a region. Matching ignores case but is otherwise exact.
    for (const char* almost : {"", "e", "eng", "Englis", "ara bic", "zh-CN"})
        EXPECT_EQ(run({almost}).status, 2) << '"' << almost << '"';
}

// A language by its name or its two-letter code, in any case.
TEST(StringsCommand, TakesLanguageNamesAndCodesInAnyCase) {
    const struct {
        const char* word;
        const char* language;
    } cases[] = {{"english", "English"}, {"EN", "English"},   {"es", "Spanish"}, {"Pt", "Portuguese"},
                 {"nl", "Dutch"},        {"ar", "Arabic"},    {"ARABIC", "Arabic"}, {"fr", "French"},
                 {"zh", "Chinese"},      {"chinese", "Chinese"}};
    for (const auto& c : cases) {
        const CommandRun byWord = run({c.word});
        ASSERT_EQ(byWord.status, 0) << c.word << ": " << byWord.err;
        // Comparing with a run under the full name shows that the word picked the right table, not
        // just that it was accepted.
        EXPECT_EQ(byWord.lines, run({c.language}).lines) << c.word;
    }
}

}  // namespace
