/*
 * Builds the scenes of the game pages and checks their texts in every language: that they fit
 * their boxes, that the start windows say what to do, and that titles come before their values in
 * reading direction. The fixture keeps each scene hidden under an object named after its page
 * target. Fit is measured without showing anything: a label's box, style and text go through
 * TextLayout, and the glyph quads that come back are compared with the box. The reading-direction
 * test does show the pages, since it measures where things stand after a language change and a
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/UIPageTargetBehavior.h"
#include "content/PageTargets.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/DrawList.h"
#include "engine/frontend/FontLibrary.h"
#include "engine/frontend/GlyphAtlas.h"
#include "engine/frontend/TextLayout.h"
#include "engine/frontend/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/GameHowToLines.h"
#include "localization/LanguageHub.h"
#include "localization/TranslatorScript.h"

namespace {

// The four games' pages: every text of their heads-up displays and windows, laid out as the
// screen draws it, in each of the seven languages.
constexpr const char* kGamePages[] = {"Page09", "Page25", "Page31", "Page11", "Page13", "Page15"};
// All boxes are worked out for this one upright screen size; how texts fit at other proportions is
// not covered.
constexpr engine::Vec2 kScreen{1080, 1920};
// Glyph edges may stray this share of the font size beyond the box (antialiasing, hinting).
constexpr float kSlack = 0.02f;

// Keys a game puts on a label in place of the one it was built with.
const std::map<std::string, std::vector<std::string>> kKeysInTurn = {
    {"GameOver", {"GameOver", "NewHighScore"}},
    {"Congratulations", {"Congratulations", "NewHighScore"}},
    {"Empty", {"Empty", "GetReady", "Go"}},
    {"3", {"3", "2", "1", "MatchItGo"}},
};

// Reaches from the CJK radicals to the full-width forms, so Chinese punctuation counts as well as
// the characters themselves.
bool isChinese(char32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }

// Splits at spaces and newlines byte by byte. This is sound for UTF-8, where neither byte occurs
// inside a longer character.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space closes the last word, which would otherwise be lost. Several separators in a
    // row give no empty words.
    for (const char c : text + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

class GameTextFitTest : public ::testing::Test {
protected:
    GameTextFitTest() {
        // The hub is made before the pages, whose translated labels depend on its language.
        scene.createObject("LanguageHub").addComponent<LanguageHub>();
        for (const char* name : kGamePages) {
            engine::SceneObject& target = scene.createObject(name);
            auto& behaviour = target.addComponent<UIPageTargetBehavior>();
            engine::SceneObject& pageScene = target.createChild("Scene");
            // Hidden before the builder fills it, so the game's components are built without
            // starting to run.
            pageScene.setActive(false);
            content::pageBuilder(name)({behaviour, pageScene});
            // Keeps the scene object, not the target; pageNamed() finds the page name through its
            // parent, and the label paths start below it.
            pages.push_back(&pageScene);
        }
        player.step();
    }

    // What is wrong with `text` in the label's box, or nothing.
    std::string misfit(const engine::Label& label, const std::string& text, const engine::TextStyle& style) {
        const engine::Rect box = label.getComponent<engine::RectTransform>()->rect(kScreen);
        // Grows with the text: a font size of 50 allows 0.02 × 50 = 1 unit beyond each edge.
        const float slack = kSlack * style.fontSize;
        // Glyphs are rasterised at a whole size, while the layout itself keeps the exact font
        // size.
        const int raster = static_cast<int>(std::lround(style.fontSize));
        std::ostringstream out;
        const engine::TextBlock block =
            engine::TextLayout::layout(text, style, box.width, box.height, raster, fonts, atlas);
        // The extent starts as the box itself, so only glyphs outside it can widen it. Text that
        // stays inside leaves 0 to the box's width and height, and an empty text reports nothing.
        float left = 0, right = box.width, bottom = 0, top = box.height;
        for (const engine::GlyphQuad& q : block.quads) {
            left = std::min(left, q.x0);
            right = std::max(right, q.x1);
            bottom = std::min(bottom, q.y0);
            top = std::max(top, q.y1);
        }
        if (left < -slack || right > box.width + slack || bottom < -slack || top > box.height + slack)
            out << block.lineCount << " lines reach " << left << ".." << right << " × " << bottom << ".." << top
                << " of a " << box.width << " × " << box.height << " box; ";
        // A word too wide for the box is cut inside the word, even where the lines fit.
        engine::TextStyle oneLine = style;
        // With wrapping off and a very wide box below, the word is laid out whole, so its natural
        // width can be measured.
        oneLine.wrap = false;
        for (const std::string& word : wordsOf(text)) {
            const std::u32string codePoints = engine::decodeUtf8(word);
            // A word with even one Chinese character is left out: Chinese is written without
            // spaces and may break between characters, so a "word" here can be a whole sentence.
            if (std::any_of(codePoints.begin(), codePoints.end(), isChinese)) continue;
            const engine::TextBlock alone = engine::TextLayout::layout(word, oneLine, 1e6f, box.height, raster,
                                                                       fonts, atlas);
            // Starts inside out, so the first glyph sets both ends. Without glyphs the values mean
            // nothing, hence the check for empty quads before they are used.
            float x0 = 1e9f, x1 = -1e9f;
            for (const engine::GlyphQuad& q : alone.quads) {
                x0 = std::min(x0, q.x0);
                x1 = std::max(x1, q.x1);
            }
            // Uses the distance between the outer glyphs and not their positions, so the alignment
            // within the wide box makes no difference.
            if (!alone.quads.empty() && x1 - x0 > box.width + slack) out << "\"" << word << "\" is " << x1 - x0 << " wide; ";
        }
        return out.str();
    }

    // The name must be one of kGamePages, as the result of the search is used directly.
    const engine::SceneObject* pageNamed(const std::string& target) const {
        return *std::find_if(pages.begin(), pages.end(), [&](auto* p) { return p->parent()->name() == target; });
    }

    // Throws for an unknown path, so a renamed object ends the test with the path in the message.
    static engine::Rect screenRectOf(const engine::SceneObject& page, const std::string& path) {
        const engine::SceneObject* found = page.find(path);
        if (!found) throw std::runtime_error("no " + path);
        return found->getComponent<engine::RectTransform>()->screenRect(kScreen);
    }

    static std::string pathOf(const engine::SceneObject& object) {
        std::string path = object.name();
        for (const engine::SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
        return path;
    }

    engine::HeadlessPlayer player;
    // Has to come after the player, which its initializer uses.
    engine::Scene& scene = player.createScene("Main");
    std::vector<engine::SceneObject*> pages;
    const engine::FontLibrary fonts;
    engine::GlyphAtlas atlas;
};

TEST_F(GameTextFitTest, EveryGameTextFitsItsBoxInEveryLanguage) {
    // Fixes the number of languages, so a table that goes missing cannot simply shorten the loop
    // below.
    ASSERT_EQ(LanguageHub::languages.size(), 7u);
    int checked = 0;
    for (const auto& [language, table] : LanguageHub::languages) {
        for (const engine::SceneObject* page : pages) {
            for (const engine::Label* label : page->getComponentsInChildren<engine::Label>(true)) {
                engine::TextStyle style{label->fontSize, label->lineSpacing, label->alignment};
                style.wrap = label->wordWrap;
                const auto* translator = label->getComponent<TranslatorScript>();
                // Labels without a translator keep the text they were built with, whatever the
                // language.
                if (!translator) {
                    // The games' own values: numbers, times, the pause sign.
                    if (label->text.empty()) continue;
                    const std::string problem = misfit(*label, label->text, style);
                    EXPECT_EQ(problem, "") << pathOf(label->object()) << " \"" << label->text << "\"";
                    ++checked;
                    continue;
                }
                // A key listed in kKeysInTurn stands for every text the label will show in play: a
                // label built with "3" is measured with "3", "2", "1" and "MatchItGo". Any other
                // key is measured alone.
                const auto turns = kKeysInTurn.find(translator->plaintextKey);
                const std::vector<std::string> keys =
                    turns == kKeysInTurn.end() ? std::vector<std::string>{translator->plaintextKey} : turns->second;
                for (const std::string& key : keys) {
                    const TextFormatInfo* entry = table->find(key);
                    ASSERT_NE(entry, nullptr) << language << " has no " << key;
                    // The language's entry decides font size and line spacing, and the alignment
                    // only if it gives one; wrapping stays as the label has it. Measuring with the
                    // label's own size would test a text that is never shown that way.
                    engine::TextStyle translated = style;
                    translated.fontSize = entry->fontSize;
                    translated.lineSpacing = entry->lineSpacing;
                    if (entry->alignment) translated.alignment = *entry->alignment;
                    const std::string problem = misfit(*label, entry->outputText, translated);
                    EXPECT_EQ(problem, "") << language << ": " << pathOf(label->object()) << " " << key << " \""
                                           << entry->writtenText() << "\"";
                    ++checked;
                }
            }
        }
    }
    // Asks for more than 7 × 60 = 420 measured texts. If the walk stopped finding labels, the
    // loops above would pass without checking anything, and only this line would notice.
    EXPECT_GT(checked, 7 * 60) << "every window of every game was reached";
}

// A child learns each game from its start window: one line under the description says what to do.
TEST_F(GameTextFitTest, EachStartWindowSaysWhatToDoInEveryLanguage) {
    const struct {
        const char* page;
        const char* line;
        const char* key;
    } windows[] = {
        {"Page09", "GameCanvas/Display/PreGame/Panel/HowTo", game_how_to::kMatchIt},
        {"Page11", "Ui/StartMenu/Panel/HowTo", game_how_to::kPartyPopper},
        {"Page13", "GameCanvas/StartMenu/Panel/HowTo", game_how_to::kZombies},
        {"Page15", "GameCanvas/StartWindow/Panel/HowTo", game_how_to::kPlatformer},
    };
    // Checks two links separately: the label must carry the expected key, and every language must
    // have a text for that key that is not empty.
    for (const auto& window : windows) {
        const engine::SceneObject* page = pageNamed(window.page);
        const engine::SceneObject* line = page->find(window.line);
        ASSERT_NE(line, nullptr) << window.page;
        EXPECT_EQ(line->getComponent<TranslatorScript>()->plaintextKey, window.key);
        for (const auto& [language, table] : LanguageHub::languages) {
            const TextFormatInfo* entry = table->find(window.key);
            ASSERT_NE(entry, nullptr) << language;
            EXPECT_FALSE(entry->outputText.empty()) << language;
        }
    }
}

// Heads-up and window labels that read as a pair: a title, then its value.
struct Pair {
    const char* page;
    // Both paths are relative to the page's scene object.
    const char* title;
    const char* value;
};
// Some rows name two windows or two titles instead of a title and its value, such as TimerWindow
// and Best; these fix the order of neighbours within a bar.
constexpr Pair kPairs[] = {
    {"Page13", "GameCanvas/Hud/Bar/TimerWindow/Title", "GameCanvas/Hud/Bar/TimerWindow/Time"},
    {"Page13", "GameCanvas/Hud/Bar/Best/Title", "GameCanvas/Hud/Bar/Best/Value"},
    {"Page13", "GameCanvas/Hud/Bar/TimerWindow", "GameCanvas/Hud/Bar/Best"},
    {"Page13", "GameCanvas/GameOverWindow/Panel/ScoreTitle", "GameCanvas/GameOverWindow/Panel/ScoreValue"},
    {"Page13", "GameCanvas/GameOverWindow/Panel/BestTitle", "GameCanvas/GameOverWindow/Panel/BestValue"},
    {"Page09", "GameCanvas/Display/TopBar/TimeWindow/Title", "GameCanvas/Display/TopBar/TimeWindow/Stopwatch"},
    {"Page09", "GameCanvas/Display/TopBar/TimeWindow", "GameCanvas/Display/TopBar/BestWindow"},
    {"Page09", "GameCanvas/Display/PreGame/Panel/BestTitle", "GameCanvas/Display/PreGame/Panel/BestTime"},
    {"Page09", "GameCanvas/Display/Won/Panel/TimeTitle", "GameCanvas/Display/Won/Panel/Time"},
    {"Page11", "Ui/Hud/ScoreTitle", "Ui/Hud/Points"},
    {"Page11", "Ui/Hud/BestTitle", "Ui/Hud/Best"},
    {"Page11", "Ui/GameOverWindow/Panel/ScoreTitle", "Ui/GameOverWindow/Panel/ScoreValue"},
    {"Page11", "Ui/GameOverWindow/Panel/BestTitle", "Ui/GameOverWindow/Panel/BestValue"},
    {"Page15", "GameCanvas/Hud/Bar/ScoreTitle", "GameCanvas/Hud/Bar/BestTitle"},
    {"Page15", "GameCanvas/GameOverWindow/Panel/ScoreTitle", "GameCanvas/GameOverWindow/Panel/ScoreValue"},
    {"Page15", "GameCanvas/GameOverWindow/Panel/BestTitle", "GameCanvas/GameOverWindow/Panel/BestValue"},
};

// Each pair reads in the language's direction: the value lies after its title, or below it.
TEST_F(GameTextFitTest, TitlesComeBeforeTheirValuesInTheLanguagesReadingDirection) {
    // Arabic comes twice, reached once from English and once from Chinese. Chinese in between
    // shows that the mirrored layout is undone again, and the second Arabic that it can be applied
    // anew.
    for (const char* language : {"English", "Arabic", "Chinese", "Arabic"}) {
        SCOPED_TRACE(language);
        // Set while the pages are hidden, so they are shown with the new language already in
        // force; the frame that follows lets them arrange themselves before anything is measured.
        LanguageHub::appLanguage = language;
        const bool fromTheRight = std::string(language) == "Arabic";
        for (engine::SceneObject* page : pages) page->setActive(true);
        player.step();
        for (const Pair& pair : kPairs) {
            const engine::SceneObject* page = pageNamed(pair.page);
            const engine::Rect title = screenRectOf(*page, pair.title);
            const engine::Rect value = screenRectOf(*page, pair.value);
            // Positive when the value lies to the right of the title, measured from centre to
            // centre.
            const float across = value.center().x - title.center().x;
            // The y axis points up, so below means under the title's lower edge, with the centres
            // less than half the title's width apart. For a title 200 wide, a value 80 to the
            // right counts as below; one 150 to the right does not and must pass by direction,
            // which it does in English but not in Arabic.
            const bool below = value.center().y < title.yMin() && std::abs(across) < title.width / 2;
            EXPECT_TRUE(below || (fromTheRight ? across < 0 : across > 0))
                << pair.page << " " << pair.title << " → " << pair.value << " " << across;
        }
        // Hidden again, with a frame to settle, so that the next language also meets pages that
        // are being shown afresh.
        for (engine::SceneObject* page : pages) page->setActive(false);
        player.step();
    }
}

}  // namespace
