/*
 * Holds the seven language tables to their contract: the same keys in the same order, complete
 * translations, the expected layout values, and Arabic stored in shaped form. The tests read rows
 * through entry(), which takes them from a cache of built tables in table(). Expected Arabic is
 * made with the same shaper the tables are compared against, so it is written here in logical
 * order. Exceptions to the general rules, such as credits left in English, sit in
 * isCreditsHeading() and mayMatchEnglish(), which have to be updated together with the tables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "localization/LanguageTables.h"
#include "text/ArabicShaper.h"
#include "text/Utf8.h"

namespace {

using engine::TextAlignment;

// The interface's 116 rows, then the read-aloud switch and the 26 pages' lines of the story, then
// the hunt's four tier messages, then the four games' how-to lines.
constexpr std::size_t kInterfaceKeyCount = 116;
// Comes to 116 + 1 + 26 + 4 + 4 = 151, the size the hub and strings command tests spell out as a
// plain number. Adding a row means changing those as well.
constexpr std::size_t kKeyCount = kInterfaceKeyCount + 1 + 26 + 4 + 4;

const LanguageTable& table(const std::string& language) {
    // Inserting into a std::map leaves its other elements in place, so references from table() and
    // entry() stay valid while further languages are built. The loops that walk one table and look
    // up English on the way depend on this.
    static std::map<std::string, LanguageTable> built;
    auto found = built.find(language);
    if (found == built.end()) found = built.emplace(language, buildLanguageTable(language)).first;
    return found->second;
}

// Throws for a missing key, so the test fails with the language and key named instead of going on
// with a null pointer.
const TextFormatInfo& entry(const std::string& language, const std::string& key) {
    const TextFormatInfo* found = table(language).find(key);
    if (!found) throw std::runtime_error(language + " has no " + key);
    return *found;
}

// Turns logical text, in reading order, into the stored form. A line break or number can be placed
// wrongly if a text is shaped in one go, which is why some expectations join several shaped
// pieces.
std::string shaped(const char* logical) { return text::ArabicShaper::shape(logical); }

const std::vector<std::string> kLanguages = {"English", "Spanish", "Portuguese", "Dutch", "Arabic", "French", "Chinese"};

// Rows 43 to 57 and 97 to 109: the credits headings.
bool isCreditsHeading(const std::string& key) {
    static const std::set<std::string> keys = {
        "CreatorWriterProducer", "Writers", "Illustrator", "ProjectDirector", "LeadSoftwareEngineer",
        "SoftwareEngineer", "Lead3DArtist", "3DArtists", "2DArtists", "BusinessDevelopment", "SoundDesign",
        "SpecialThanks", "LicensedAssets", "CreativeCommons", "AdditionalSoundEffects"};
    if (keys.contains(key)) return true;
    // The remaining headings are recognised by their ending, for example "SoftwareEngineerMesh".
    // The length test keeps a key that is just "Mesh" from counting.
    return key.size() > 4 && key.ends_with("Mesh");
}

TEST(LanguageTables, SevenTablesHoldTheSameKeysInTheSameOrder) {
    // Stops here on a wrong count, since the next loop indexes the sources by position in
    // kLanguages.
    ASSERT_EQ(languageTableSources().size(), kLanguages.size());
    for (std::size_t i = 0; i < kLanguages.size(); ++i) EXPECT_EQ(languageTableSources()[i].language, kLanguages[i]);

    const std::vector<std::string> englishKeys = table("English").keys();
    ASSERT_EQ(englishKeys.size(), kKeyCount);
    EXPECT_EQ(englishKeys.front(), "PointCamera");
    EXPECT_EQ(englishKeys[83], "Empty");
    EXPECT_EQ(englishKeys[kInterfaceKeyCount - 1], "GetGlassRiddleHere");
    EXPECT_EQ(englishKeys[kInterfaceKeyCount], "ReadAloud");
    // ReadAloud is at 116 and the story takes 117 to 142, so its last page is at 116 + 26.
    EXPECT_EQ(englishKeys[kInterfaceKeyCount + 26], "StoryBackCover");
    // The last four rows are the how-to lines, 147 to 150, so the last tier message is at 151 - 5
    // = 146.
    EXPECT_EQ(englishKeys[kKeyCount - 5], "GoldUnlocked");
    EXPECT_EQ(englishKeys.back(), "PlatformerHowTo");
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        // add() refuses a repeated key, so a duplicate would show up as a short table
        EXPECT_EQ(table(language).keys(), englishKeys);
    }
    // An unknown language gives an empty table, not an error; the name has to be checked by
    // whoever asks for the table.
    EXPECT_TRUE(buildLanguageTable("Klingon").empty());
}

TEST(LanguageTables, EnglishRowsAsGiven) {
    const TextFormatInfo& copy = entry("English", "GetYourCopy");
    EXPECT_EQ(copy.outputText, "Get your\ncopy here!");
    EXPECT_FLOAT_EQ(copy.fontSize, 90);
    EXPECT_FLOAT_EQ(copy.lineSpacing, -34.5f);
    for (const char* key : {"PumpkinZombiesScore", "PartyPopperScore", "MatchItScore", "DariosAdventureScore"}) {
        SCOPED_TRACE(key);
        EXPECT_FLOAT_EQ(entry("English", key).fontSize, 80);
        EXPECT_FLOAT_EQ(entry("English", key).lineSpacing, -34.5f);
    }
    EXPECT_EQ(entry("English", "DariosAdventureScore").outputText, "Dario's\nAdventure");
    const TextFormatInfo& book = entry("English", "TheBook");
    EXPECT_EQ(book.outputText, "The book \"The Wondrous Muddle\"");
    EXPECT_FLOAT_EQ(book.fontSize, 50);
    EXPECT_FLOAT_EQ(book.lineSpacing, -9.06f);
    EXPECT_EQ(entry("English", "Empty").outputText, "");
    EXPECT_FLOAT_EQ(entry("English", "Empty").fontSize, 40);
    EXPECT_EQ(entry("English", "AdditionalSoundEffects").outputText,
              std::string("Additional sound effects from ") + kSoundEffectsSite);
}

// One expected row. An alignment of nullopt is itself an expectation: the entry must carry none,
// which differs from carrying a default one.
struct TellingRow {
    const char* language;
    const char* key;
    std::string text;
    float fontSize;
    float lineSpacing;
    std::optional<TextAlignment> alignment;
};

TEST(LanguageTables, TellingRowsOfTheTranslatedTables) {
    // Rows picked because they depart from the usual values: padding spaces, forced line breaks, a
    // fractional size, a smaller font for a long word, or an alignment that depends on the reading
    // direction.
    const TellingRow rows[] = {
        {"Spanish", "OnScanLoss", "Si no se reconoce\nla imagen:", 65, -45, TextAlignment::MiddleLeft},
        {"Spanish", "ScoreDisplay", "Puntuación:", 21, 0, std::nullopt},
        {"Portuguese", "Hint", "        Dica:", 60, -30, std::nullopt},
        {"Dutch", "PumpkinZombiesScore", "Zombiepompoenen", 50, -34.5f, std::nullopt},
        {"Arabic", "OnScanLoss", shaped("عند فقدان المسح:"), 80, 0, TextAlignment::MiddleRight},
        {"Arabic", "Hint", shaped("تلميح        "), 60, -30, std::nullopt},
        {"Arabic", "PageLost", shaped("فقدان الصفحة"), 90, 0, std::nullopt},
        {"French", "SoftwareEngineerMesh", "Ingénieur informatique assistant", 12.4f, 0, std::nullopt},
        {"Chinese", "HaveBook", "你已经拥有\n这本书了吗？", 80, -20, std::nullopt},
        {"Chinese", "PageLost", "页面丢失", 80, 0, std::nullopt},
    };
    for (const TellingRow& row : rows) {
        SCOPED_TRACE(std::string(row.language) + " " + row.key);
        const TextFormatInfo& e = entry(row.language, row.key);
        EXPECT_EQ(e.outputText, row.text);
        EXPECT_FLOAT_EQ(e.fontSize, row.fontSize);
        EXPECT_FLOAT_EQ(e.lineSpacing, row.lineSpacing);
        EXPECT_EQ(e.alignment, row.alignment);
    }
    // the eight spaces end the logical Arabic text and so start the shaped one
    EXPECT_TRUE(entry("Arabic", "Hint").outputText.starts_with("        "));
}

TEST(LanguageTables, DutchArabicAndChineseKeepTheCreditsInEnglish) {
    for (const auto& [key, english] : table("English")) {
        // Keys outside the credits are skipped here; for Dutch, the few that do match English are
        // listed after the loop.
        if (!isCreditsHeading(key)) continue;
        SCOPED_TRACE(key);
        for (const char* language : {"Dutch", "Arabic", "Chinese"}) {
            EXPECT_EQ(entry(language, key).outputText, english.outputText) << language;
            EXPECT_FLOAT_EQ(entry(language, key).fontSize, english.fontSize) << language;
        }
        // The other three languages do translate their headings, so a heading left in English
        // there is a failure. A new heading that reads the same in one of them would need an
        // exception here as well as in mayMatchEnglish().
        for (const char* language : {"Spanish", "Portuguese", "French"})
            EXPECT_NE(entry(language, key).outputText, english.outputText) << language;
    }
    EXPECT_EQ(entry("Dutch", "Play").outputText, "Play");
    EXPECT_EQ(entry("Dutch", "ScoreDisplay").outputText, "Score:");
    EXPECT_EQ(entry("Dutch", "ScoreWindow").outputText, "Score:");
    EXPECT_EQ(entry("Dutch", "Go").outputText, "Go!");
    EXPECT_EQ(entry("Dutch", "MatchItGo").outputText, "Go!");
    EXPECT_EQ(entry("Dutch", "GetReady").outputText, "Get ready");
}

// Texts that read the same in English and in a translation: names, numbers and shared words.
bool mayMatchEnglish(const std::string& language, const std::string& key) {
    static const std::set<std::string> everywhere = {"Empty", "3", "2", "1"};
    // These names stay in Latin letters, so they can match in the languages written with that
    // alphabet. In Arabic and Chinese they must differ from English.
    static const std::set<std::string> latinNames = {"EyeSpyTitle", "MatchItScore", "MatchItTitle", "Amazon",
                                                     "PartyPopperTitle"};
    // Words one language happens to share with English. Listing them by language keeps "Bronze"
    // acceptable in French while it would still fail in Spanish.
    static const std::map<std::string, std::set<std::string>> shared = {
        {"Spanish", {"NoButton"}},
        {"Portuguese", {"Bronze"}},
        {"French", {"Bronze"}},
        {"Dutch", {"Play", "ScoreDisplay", "ScoreWindow", "Go", "MatchItGo", "Stickers"}},
    };
    if (everywhere.contains(key)) return true;
    if (language != "Arabic" && language != "Chinese" && latinNames.contains(key)) return true;
    if ((language == "Dutch" || language == "Arabic" || language == "Chinese") && isCreditsHeading(key)) return true;
    // Looked up with find() because not every language has exceptions; Arabic and Chinese have no
    // entry here.
    const auto found = shared.find(language);
    return found != shared.end() && found->second.contains(key);
}

TEST(LanguageTables, EveryTranslationIsFilledIn) {
    for (const std::string& language : kLanguages) {
        if (language == "English") continue;
        for (const auto& [key, translated] : table(language)) {
            SCOPED_TRACE(language + " " + key);
            // A key that exists in the translation but not in English makes entry() throw, so
            // stray rows fail here too.
            const TextFormatInfo& english = entry("English", key);
            // The row named "Empty" is blank on purpose and is the one exception to the rule that
            // a text must be filled in.
            if (key != "Empty") {
                EXPECT_FALSE(translated.outputText.empty());
            }
            // One-way check: a text on the list may match English but does not have to.
            if (!mayMatchEnglish(language, key)) {
                EXPECT_NE(translated.outputText, english.outputText);
            }
            EXPECT_GT(translated.fontSize, 0);
        }
    }
}

TEST(LanguageTables, OnlyTheTwoScanLossSettingsCarryAnAlignment) {
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        // The side follows the reading direction, so Arabic is aligned right and the other six
        // left.
        const TextAlignment side = language == "Arabic" ? TextAlignment::MiddleRight : TextAlignment::MiddleLeft;
        for (const auto& [key, e] : table(language)) {
            if (key == "OnScanLoss" || key == "PauseFor") {
                EXPECT_EQ(e.alignment, side) << key;
            } else {
                EXPECT_FALSE(e.alignment.has_value()) << key;
            }
        }
    }
}

TEST(LanguageTables, ArabicIsStoredShapedExceptTheEnglishAndDigitRows) {
    for (const auto& [key, e] : table("Arabic")) {
        SCOPED_TRACE(key);
        // The ranges below are stated in code points, while the stored text is UTF-8, where an
        // Arabic letter takes several bytes.
        const std::u32string codePoints = text::decodeUtf8(e.outputText);
        bool hasArabic = false;
        for (char32_t c : codePoints) {
            // joining letters only ever appear as presentation forms; the hamza never joins, and
            // punctuation and digits may stay
            const bool unjoinedLetter = c > 0x0621 && c <= 0x064A;
            // A plain letter such as U+0628 fails, since it should have become one of its joined
            // forms in U+FE70 to U+FEFC. U+0621 lies just outside the tested range.
            EXPECT_FALSE(unjoinedLetter) << "U+" << std::hex << static_cast<unsigned>(c);
            hasArabic = hasArabic || (c >= 0xFE70 && c <= 0xFEFC);
        }
        const bool staysAsWritten = isCreditsHeading(key) || key == "Empty" || key == "3" || key == "2" || key == "1";
        // Works in both directions: a translated row must contain shaped letters, and a credits,
        // blank or digit row must contain none.
        EXPECT_EQ(hasArabic, !staysAsWritten);
    }
    EXPECT_EQ(entry("Arabic", "3").outputText, "3");
}

TEST(LanguageTables, ArabicZombieTextIsBuiltFromPiecesAndTheQuestionKeepsTheAuthorTogether) {
    const TextFormatInfo& zombies = entry("Arabic", "ZombieDescription");
    // The pieces stand in visual order, left to right. A reader starting at the right meets the
    // verb, then 25, then the noun, so the first line is put together back to front around the
    // number.
    EXPECT_EQ(zombies.outputText, shaped("زومبي") + " 25 " + shaped("أصِب") + "\n" + shaped("يقطين بأسرع ما يمكن!"));
    EXPECT_NE(zombies.outputText.find(" 25 "), std::string::npos);
    EXPECT_FLOAT_EQ(zombies.fontSize, 80);
    EXPECT_FLOAT_EQ(zombies.lineSpacing, -9.06f);
    // shaping the whole text would have turned the number into Arabic-Indic digits
    EXPECT_NE(text::ArabicShaper::shape("أصِب 25 زومبي").find("\u0662\u0665"), std::string::npos);

    const TextFormatInfo& question = entry("Arabic", "HaveBook");
    const std::u32string lines = text::decodeUtf8(question.outputText);
    // the question mark sits at the visual left of the last line, where a right-to-left reader ends
    const std::size_t lastLine = lines.rfind(U'\n');
    ASSERT_NE(lastLine, std::u32string::npos);
    // The first code point after the last line break is the leftmost one on screen, because shaped
    // text is stored in visual order.
    EXPECT_EQ(lines[lastLine + 1], U'\u061F');
    // the author's name is not split over two lines
    EXPECT_NE(question.outputText.find(shaped("أورين هيل")), std::string::npos);
    // writtenText() gives the text back in logical order, so here the name is searched for
    // unshaped.
    EXPECT_NE(question.writtenText().find("أورين هيل"), std::string::npos);
    EXPECT_FLOAT_EQ(question.fontSize, 70);
    EXPECT_FLOAT_EQ(question.lineSpacing, -9.06f);
}

// A heading broken over two lines reads as the one-line title of the same game once joined up.
std::string joinedLines(std::string text, const std::string& language) {
    // Chinese puts no space between words, so its halves join directly; elsewhere the break stands
    // for a space, as in "Dario's\nAdventure" becoming "Dario's Adventure".
    const std::string joint = language == "Chinese" ? "" : " ";
    // The search goes on from the replaced spot. It ends because the joint never contains a line
    // break itself.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, joint);
    return text;
}

TEST(LanguageTables, TheSameThingHasTheSameNameInEveryRow) {
    for (const std::string& language : kLanguages) {
        if (language == "Arabic") continue;  // shaped line by line, so the joined lines differ in order
        SCOPED_TRACE(language);
        EXPECT_EQ(joinedLines(entry(language, "DariosAdventureScore").outputText, language),
                  entry(language, "PlatformerTitle").outputText);
    }
    // the scan-loss setting names the banner the reader then sees
    EXPECT_TRUE(entry("Chinese", "OnScanLoss").outputText.starts_with(entry("Chinese", "PageLost").outputText));
}

TEST(LanguageTables, TitleAndAuthorMatchTheLoadingScreen) {
    const std::pair<const char*, const char*> titles[] = {
        {"Spanish", "El Embrollo Maravilloso"}, {"Portuguese", "A Trapalhada Maravilhosa"},
        {"Dutch", "De Wonderlijke Warboel"},    {"French", "Le Merveilleux Fouillis"},
        {"Chinese", "奇妙的混乱"},
    };
    // Both rows that mention the book must contain the title in one piece, so a line break inside
    // the title fails as well as a different wording.
    for (const auto& [language, title] : titles) {
        SCOPED_TRACE(language);
        EXPECT_NE(entry(language, "TheBook").outputText.find(title), std::string::npos);
        EXPECT_NE(entry(language, "WrongBookGlassRiddle").outputText.find(title), std::string::npos);
    }
    // Arabic is searched for the shaped title, since that is how the row is stored; the plain
    // spelling would not be found.
    EXPECT_NE(entry("Arabic", "TheBook").outputText.find(shaped("الفوضى العجيبة")), std::string::npos);
    for (const char* language : {"Spanish", "Portuguese", "Dutch", "French"})
        EXPECT_NE(entry(language, "HaveBook").outputText.find("Oren Hale"), std::string::npos) << language;
}

}  // namespace
