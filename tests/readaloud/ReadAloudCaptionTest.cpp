#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "readaloud/ReadAloudCaption.h"
#include "text/ArabicShaper.h"

namespace {

class ReadAloudCaptionTest : public ::testing::Test {
protected:
    ReadAloudCaptionTest() {
        engine::SceneObject& panel = player.createScene().createObject("Caption");
        caption = &panel.addComponent<ReadAloudCaption>();
        caption->line = &panel.createChild("Line").addComponent<engine::Label>();
        caption->lit = &panel.createChild("Lit").addComponent<engine::Label>();
        caption->before = &panel.createChild("Before").addComponent<engine::Label>();
        player.step();
    }
    engine::HeadlessPlayer player;
    ReadAloudCaption* caption = nullptr;
};

TEST_F(ReadAloudCaptionTest, LitLayersEndAtTheWordBeingReadAndBreakRowsAsTheWholeLine) {
    // 36 code points: the caption breaks after "la" (30 at most), at a space.
    caption->show("Un petit lapin a sauté dehors, puis dedans.", "French");
    EXPECT_EQ(caption->line->text, "Un petit lapin a sauté dehors,\npuis dedans.");
    EXPECT_EQ(caption->line->alignment, engine::TextAlignment::TopLeft);
    caption->lightWord(9, 5);  // "lapin"
    EXPECT_EQ(caption->lit->text, "Un petit lapin");
    EXPECT_EQ(caption->before->text, "Un petit");
    caption->lightWord(36, 6);  // "dedans", on the second row
    EXPECT_EQ(caption->lit->text, "Un petit lapin a sauté dehors,\npuis dedans");
    EXPECT_EQ(caption->before->text, "Un petit lapin a sauté dehors,\npuis");
    caption->hide();
    EXPECT_FALSE(caption->object().activeInHierarchy());
    EXPECT_EQ(caption->line->text, "");
}

TEST_F(ReadAloudCaptionTest, ArabicRowsAreShapedOneByOneAndSetFromTheRight) {
    caption->show("قفز أرنب صغير", "Arabic");
    EXPECT_EQ(caption->line->alignment, engine::TextAlignment::TopRight);
    EXPECT_EQ(caption->line->text, text::ArabicShaper::shape("قفز أرنب صغير"));
    caption->lightWord(4, 4);  // "أرنب"
    // shaped in visual order, the words read so far lie at the right end, as in the whole line
    EXPECT_EQ(caption->lit->text, text::ArabicShaper::shape("قفز أرنب"));
    EXPECT_EQ(caption->before->text, text::ArabicShaper::shape("قفز"));
}

TEST_F(ReadAloudCaptionTest, ChineseBreaksBetweenSignsButNeverBeforeAComma) {
    // 14 signs, then a comma that stays on the first row.
    caption->show("一只小兔子跳了出来又跳了回去，然后又跳了出来。", "Chinese");
    EXPECT_EQ(caption->line->text, "一只小兔子跳了出来又跳了回去，\n然后又跳了出来。");
    caption->lightWord(15, 1);  // "然"
    EXPECT_EQ(caption->lit->text, "一只小兔子跳了出来又跳了回去，\n然");
}

}  // namespace
