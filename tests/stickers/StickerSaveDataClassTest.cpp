/*
 * Checks the saved form of the sticker layout without a scene or page. A record is turned into
 * JSON text and read back, and FitTo() brings a record of any length to the number of stickers the
 * page has. The exact text matters as well as the values, so the first test compares it character
 * by character.
 */
#include <gtest/gtest.h>

#include "stickers/StickerSaveDataClass.h"

namespace {

TEST(StickerSaveDataClassTest, AFreshRecordIsEighteenUnplacedStickersInTheFilesCompactForm) {
    const StickerSaveDataClass fresh;
    ASSERT_EQ(fresh.savedStickers.size(), 18u);
    const std::string text = engine::toJsonText(fresh, false);
    // The comparison fixes the order of the keys, the absence of spaces and the way whole floats
    // are written, as 0.0. An unplaced sticker has the identity rotation, so w is 1.
    const std::string entry = R"({"exists":false,"sortingOrder":0,"position":{"x":0.0,"y":0.0,"z":0.0},)"
                              R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}})";
    std::string expected = R"({"savedStickers":[)";
    // The comma goes before each entry except the first.
    for (int k = 0; k < 18; ++k) expected += (k ? "," : "") + entry;
    EXPECT_EQ(text, expected + "]}");
}

TEST(StickerSaveDataClassTest, APlacedStickerComesBackAsItWasWritten) {
    StickerSaveDataClass record;
    StickerClass& sticker = record.savedStickers[3];
    sticker.exists = true;
    sticker.sortingOrder = 7;
    sticker.position = {1.5f, 0.01f, -2.25f};
    sticker.rotation = engine::Quat::euler(90, 0, -30);

    const auto read = engine::readJsonRecord<StickerSaveDataClass>(engine::toJsonText(record, false));
    // The record is dereferenced below, so the test must stop if reading gave none.
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.fellBack.empty());
    const StickerClass& back = read.record->savedStickers[3];
    EXPECT_TRUE(back.exists);
    EXPECT_EQ(back.sortingOrder, 7);
    // Exact comparison is meant: the text must carry enough digits to give back the same float,
    // even for 0.01, which has no exact binary form.
    EXPECT_EQ(back.position.x, 1.5f);
    EXPECT_EQ(back.position.y, 0.01f);
    EXPECT_EQ(back.position.z, -2.25f);
    EXPECT_EQ(back.rotation.x, sticker.rotation.x);
    EXPECT_EQ(back.rotation.w, sticker.rotation.w);
    EXPECT_FALSE(read.record->savedStickers[2].exists);
}

TEST(StickerSaveDataClassTest, ARecordOfAnotherCountIsFittedToThePage) {
    struct Case {
        std::size_t stored;
        bool changes;
    };
    // From 3 entries the record grows by 15 unplaced ones, from 25 it loses the last 7, and from 0
    // all 18 are new. With 18 nothing changes, and FitTo() returns false.
    for (const Case c : {Case{3, true}, Case{18, false}, Case{25, true}, Case{0, true}}) {
        StickerSaveDataClass record;
        record.savedStickers.assign(c.stored, StickerClass{true, 4, {1, 0.01f, 1}, {}});
        EXPECT_EQ(record.FitTo(18), c.changes) << c.stored;
        ASSERT_EQ(record.savedStickers.size(), 18u) << c.stored;
        // Kept entries were stored as placed and added ones are unplaced, so exists tells them
        // apart. For 25 the condition holds for all 18.
        for (std::size_t k = 0; k < 18; ++k)
            EXPECT_EQ(record.savedStickers[k].exists, k < c.stored) << c.stored << " entry " << k;
    }
}

}  // namespace
