/*
 * Drives the sticker board the way a reader does, by choosing a sticker and tapping the page, then
 * compares three views of the result: the board's own records, the scene objects and the save
 * file. Showing the page loads the file and applies it to the stickers, and hiding the page writes
 * it. Tests therefore put a prepared file in place before showing, and read the saved one after
 * hiding. Much of the checking concerns sorting orders, which grow with each placement on top and
 * are numbered lower again when a layout is loaded or the counter reaches its limit.
 */
#include <limits>

#include "engine/io/FileAccess.h"
#include "engine/io/JsonRecord.h"
#include "engine/ui/Button.h"
#include "progress/AchievementsManager.h"
#include "stickers/StickerGameScript.h"
#include "tests/stickers/PageSurfaceFixture.h"

namespace {

// The sticker page: 18 stickers lying turned 90° about x, 15 unlockable buttons, the marker and
// the reset picture.
class StickerGameScriptTest : public PageSurfaceFixture {
protected:
    // Wires the board by hand. This has to be complete before a test calls showPage, because
    // showing applies the stored layout to these stickers and buttons.
    StickerGameScriptTest() : PageSurfaceFixture(engine::Layers::StickerPage) {
        board = &page->addComponent<StickerGameScript>();
        board->sceneCamera = camera;
        board->origin = origin;
        for (std::size_t k = 0; k < board->stickers.size(); ++k) {
            engine::SceneObject& sticker = page->createChild("Sticker" + std::to_string(k));
            sticker.transform().setLocalEulerAngles({90, 0, 0});
            addSprite(sticker);
            board->stickers[k] = &sticker;
        }
        engine::SceneObject& buttons = page->createChild("Buttons");
        for (std::size_t i = 0; i < board->unlockableStickersUI.size(); ++i)
            board->unlockableStickersUI[i] =
                &buttons.createChild("Button" + std::to_string(i)).addComponent<engine::Button>();
        board->indicator = &buttons.createChild("Indicator");
        board->resetIndicatorSprite = &page->createChild("ResetPicture").addComponent<engine::Image>();
    }

    // The choice must come before the tap: the tap moves whichever sticker was assigned last.
    void place(int sticker, engine::Vec3 at) {
        board->AssignStickerValue(sticker);
        tapPage(at);
    }
    const StickerClass& meta(int k) const { return board->stickersMeta().at(static_cast<std::size_t>(k)); }
    engine::SceneObject& stickerObject(int k) const {
        return *board->stickers.at(static_cast<std::size_t>(k));
    }
    int drawnOrder(int k) const {
        return stickerObject(k).getComponent<engine::SpriteRenderer>()->sortingOrder;
    }

    // A missing or unreadable file comes back as a default record, so a test that relies on the
    // file having been written must check values a default would not hold.
    StickerSaveDataClass savedFile() const {
        const auto text = engine::FileAccess::readAll(data.file("stickerSaveData.json"));
        return text ? engine::fromJsonText<StickerSaveDataClass>(*text).value_or(StickerSaveDataClass())
                    : StickerSaveDataClass();
    }
    void writeFile(const StickerSaveDataClass& record) const {
        data.write("stickerSaveData.json", engine::toJsonText(record, false));
    }

    StickerGameScript* board = nullptr;
};

TEST_F(StickerGameScriptTest, OnAFreshBoardAStickerLiesFlatWhereTheTapMetThePageFacingTheCamera) {
    showPage();
    EXPECT_EQ(board->stickersMeta().size(), 18u);
    for (int k = 0; k < 18; ++k) EXPECT_FALSE(stickerObject(k).activeSelf()) << k;
    EXPECT_FALSE(engine::FileAccess::exists(data.file("stickerSaveData.json"))) << "showing writes nothing";

    // The tap meets the page at height 0 and the sticker rests at 0.01, just above it.
    place(3, {2, 0, -3});
    EXPECT_TRUE(stickerObject(3).activeSelf());
    EXPECT_TRUE(meta(3).exists);
    EXPECT_EQ(meta(3).sortingOrder, 1);
    EXPECT_EQ(drawnOrder(3), 1);
    EXPECT_TRUE(near(stickerObject(3).transform().position(), {2, 0.01f, -3}, 0.01f));
    EXPECT_TRUE(sameTurn(stickerObject(3).transform().rotation(), engine::Quat::euler(90, 0, 0)));

    // The reader turns the phone about the page's normal: the next placement turns with it.
    camera->transform().setEulerAngles({90, 30, 0});
    // The camera's 30° about y becomes -30° about z on the sticker, which already lies tilted 90°
    // about x. The turn is taken at placement, so the sticker has to be placed again to get it.
    place(3, {1, 0, 1});
    EXPECT_TRUE(sameTurn(meta(3).rotation, engine::Quat::euler(90, 0, -30)));
    EXPECT_TRUE(sameTurn(stickerObject(3).transform().rotation(), meta(3).rotation));
}

TEST_F(StickerGameScriptTest, EachPlacementGoesOnTopUnlessTheStickerIsAlreadyThere) {
    showPage();
    place(3, {0, 0, 0});
    place(3, {2, 0, 2});
    EXPECT_EQ(meta(3).sortingOrder, 1) << "moving the top sticker keeps its order";
    EXPECT_TRUE(near(meta(3).position, {2, 0.01f, 2}, 0.01f));
    place(5, {-2, 0, 2});
    EXPECT_EQ(meta(5).sortingOrder, 2);
    // Sticker 3 holds order 1 while the highest is 2, so it is no longer on top and takes 3. Order
    // 1 is then held by no sticker: gaps are allowed, since drawing depends on the comparison
    // alone.
    place(3, {1, 0, -1});
    EXPECT_EQ(meta(3).sortingOrder, 3);
    EXPECT_EQ(drawnOrder(3), 3);
    EXPECT_EQ(drawnOrder(5), 2);
    EXPECT_EQ(board->maxSortingOrder, 3);
}

TEST_F(StickerGameScriptTest, OrdersShiftDownToZeroOnlyOnceEveryStickerIsPlaced) {
    StickerSaveDataClass stored;
    for (int k = 0; k < 18; ++k)
        stored.savedStickers[static_cast<std::size_t>(k)] = {true, 4 + k, {1, 0.01f, 1}, {}};
    writeFile(stored);
    // The stored orders run from 4 to 21. Loading takes the lowest, 4, off each, which leaves 0 to
    // 17, and the highest order follows down to 17.
    showPage();
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(meta(k).sortingOrder, k) << k;
        EXPECT_EQ(drawnOrder(k), k) << k;
        EXPECT_TRUE(stickerObject(k).activeSelf()) << k;
    }
    EXPECT_EQ(board->maxSortingOrder, 17);

    // With one sticker off the page the lowest order is 0 and nothing moves.
    board->AssignStickerValue(0);
    // A removed sticker's order becomes 0, so the lowest order in the file is 0 and the next load
    // has nothing to subtract.
    board->ResetSticker();
    hidePage();
    showPage();
    EXPECT_EQ(meta(17).sortingOrder, 17);
    EXPECT_EQ(board->maxSortingOrder, 17);
}

// A damaged or hand-edited file can hold any int: no order arithmetic may leave the range, and
// the stickers keep the order they are drawn in.
TEST_F(StickerGameScriptTest, OrdersAtTheEndsOfTheIntRangeAreNumberedAgainInTheirDrawingOrder) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    constexpr int kLowest = std::numeric_limits<int>::min();
    StickerSaveDataClass stored;
    stored.savedStickers[0] = {true, kHighest, {1, 0.01f, 1}, {}};
    stored.savedStickers[1] = {true, kLowest, {1, 0.01f, 1}, {}};
    stored.savedStickers[2] = {true, 7, {1, 0.01f, 1}, {}};
    stored.savedStickers[3] = {true, kHighest, {1, 0.01f, 1}, {}};
    writeFile(stored);
    showPage();
    EXPECT_EQ(meta(1).sortingOrder, 0);
    EXPECT_EQ(meta(4).sortingOrder, 1) << "unplaced, at 0";
    EXPECT_EQ(meta(2).sortingOrder, 2);
    EXPECT_EQ(meta(0).sortingOrder, 3);
    EXPECT_EQ(meta(3).sortingOrder, 3) << "equal orders stay equal";
    EXPECT_EQ(drawnOrder(0), 3);
    EXPECT_EQ(board->maxSortingOrder, 3);
    place(1, {0, 0, 0});
    EXPECT_EQ(meta(1).sortingOrder, 4) << "placed on top of all";

    // An order handed out for so long that it reached the limit starts again low.
    board->maxSortingOrder = StickerGameScript::kMaxSortingOrderSpread;
    // Before this tap the orders in use are 1, 2, 3 and 4, with sticker 1 on top at 4. Numbering
    // again makes them 0 to 3, so sticker 1 drops to 3 and sticker 2 is placed above it at 4.
    place(2, {1, 0, 1});
    EXPECT_EQ(meta(2).sortingOrder, 4);
    EXPECT_EQ(meta(1).sortingOrder, 3);
    EXPECT_GT(meta(2).sortingOrder, meta(1).sortingOrder);
}

TEST_F(StickerGameScriptTest, AStickerStaysInsideItsAreaTheSmallerTheFurtherOut) {
    // An origin away from zero shows that the area is centred on it and not on the world. At scale
    // 1 the reach is 4.6 in x and 8.2 in z, so x runs from 1 - 4.6 = -3.6 to 5.6 and z from -1 -
    // 8.2 = -9.2 to 7.2.
    origin->transform().setPosition({1, 0, -1});
    showPage();
    const struct {
        float scale;
        engine::Vec3 tap;
        engine::Vec3 lands;
    } cases[] = {
        {1.0f, {9, 0, 0}, {5.6f, 0.01f, 0}},  {1.0f, {-8, 0, 0}, {-3.6f, 0.01f, 0}},
        {1.0f, {0, 0, 14}, {0, 0.01f, 7.2f}}, {1.0f, {0, 0, -14}, {0, 0.01f, -9.2f}},
        {0.4f, {9, 0, 0}, {7.1f, 0.01f, 0}},  {0.4f, {-8, 0, 0}, {-5.1f, 0.01f, 0}},
        {0.4f, {0, 0, 14}, {0, 0.01f, 8.6f}}, {0.4f, {0, 0, -14}, {0, 0.01f, -10.6f}},
        {0.4f, {3, 0, 2}, {3, 0.01f, 2}},
    };
    for (const auto& c : cases) {
        // The scale changes while the page is showing, so the limits must be worked out from the
        // sticker's current scale at each placement.
        stickerObject(7).transform().setLocalScale({c.scale, c.scale, c.scale});
        place(7, c.tap);
        EXPECT_TRUE(near(meta(7).position, c.lands, 0.02f))
            << "scale " << c.scale << " tap " << c.tap.x << ", " << c.tap.z;
        EXPECT_TRUE(near(stickerObject(7).transform().position(), meta(7).position));
    }
    EXPECT_FLOAT_EQ(StickerGameScript::SetAdjustAmountX(1), 4.6f);
    EXPECT_FLOAT_EQ(StickerGameScript::SetAdjustAmountX(0.4f), 6.1f);
    EXPECT_FLOAT_EQ(StickerGameScript::SetAdjustAmountY(1), 8.2f);
    EXPECT_FLOAT_EQ(StickerGameScript::SetAdjustAmountY(0.4f), 9.6f);
}

TEST_F(StickerGameScriptTest, RemovingAllAndLeavingWritesEveryStickerUnplacedWherePositionsStay) {
    showPage();
    place(2, {3, 0, 4});
    place(9, {-2, 0, -5});
    place(4, {0, 0, 1});
    // Removal clears the placed flag and the order but leaves position and turn in the record,
    // which the file checks below depend on.
    board->ResetAllStickers();
    for (int k : {2, 9, 4}) EXPECT_FALSE(stickerObject(k).activeSelf()) << k;
    hidePage();

    const StickerSaveDataClass saved = savedFile();
    ASSERT_EQ(saved.savedStickers.size(), 18u);
    for (const StickerClass& sticker : saved.savedStickers) {
        EXPECT_FALSE(sticker.exists);
        EXPECT_EQ(sticker.sortingOrder, 0);
    }
    EXPECT_TRUE(near(saved.savedStickers[2].position, {3, 0.01f, 4}, 0.02f));
    EXPECT_TRUE(near(saved.savedStickers[9].position, {-2, 0.01f, -5}, 0.02f));
    EXPECT_TRUE(sameTurn(saved.savedStickers[4].rotation, engine::Quat::euler(90, 0, 0)));

    showPage();
    place(2, {1, 0, 1});
    // The three placements took 1, 2 and 3. Removing them all does not lower the board's counter,
    // nor does hiding and showing the page, so the next order is 4.
    EXPECT_EQ(meta(2).sortingOrder, 4) << "placements go on above the highest order handed out";
}

TEST_F(StickerGameScriptTest, TheLayoutComesBackWhenThePageShowsAgainAndOddFilesAreFittedToThePage) {
    showPage();
    place(11, {-3, 0, 6});
    hidePage();
    // Moves the object away behind the board's back, so it can be in the right place afterwards
    // only if showing sets it from the layout.
    stickerObject(11).transform().setPosition({0, 5, 0});
    showPage();
    EXPECT_TRUE(stickerObject(11).activeSelf());
    EXPECT_TRUE(near(stickerObject(11).transform().position(), {-3, 0.01f, 6}, 0.02f));
    // Hiding writes the file, so it has to happen before the test replaces that file; the other
    // way round the short record would be overwritten.
    hidePage();

    StickerSaveDataClass shortRecord;
    // Five records for eighteen stickers: 0 to 4 come back placed, and the rest are filled in as
    // unplaced. Sticker 17 is then placed to show that a filled-in record works like a stored one.
    shortRecord.savedStickers.assign(5, StickerClass{true, 2, {1, 0.01f, 2}, {}});
    writeFile(shortRecord);
    showPage();
    ASSERT_EQ(board->stickersMeta().size(), 18u);
    EXPECT_TRUE(stickerObject(4).activeSelf());
    EXPECT_FALSE(stickerObject(5).activeSelf());
    place(17, {0, 0, 0});
    EXPECT_TRUE(stickerObject(17).activeSelf());
    hidePage();
    EXPECT_EQ(savedFile().savedStickers.size(), 18u);

    data.write("stickerSaveData.json", "not json");
    showPage();
    for (int k = 0; k < 18; ++k) EXPECT_FALSE(stickerObject(k).activeSelf()) << k;
}

TEST_F(StickerGameScriptTest, ButtonsUnlockWithCollectedStickersAndTouchesOnTheUIPlaceNothing) {
    // These flags are static and live outside the board. They are set before the page shows, and
    // the later change to entry 6 is looked at after the page has been hidden and shown again.
    auto& collected = AchievementsManager::achievementSaveData.stickersCollectedSaveData;
    collected[0].collected = true;
    collected[14].collected = true;
    showPage();
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(board->unlockableStickersUI[i]->interactable, i == 0 || i == 14) << i;
    collected[6].collected = true;
    hidePage();
    showPage();
    EXPECT_TRUE(board->unlockableStickersUI[6]->interactable);

    coverScreenWithUI();
    place(1, {0, 0, 0});
    EXPECT_FALSE(meta(1).exists);
}

TEST_F(StickerGameScriptTest, TheMarkerAndResetPictureFollowTheChosenStickerWhichCanBeRemovedAlone) {
    showPage();
    engine::SceneObject& button = board->unlockableStickersUI[4]->object();
    board->indicator->transform().setLocalPosition({0, 40, 0});
    board->SetIndicatorPosition(&button);
    EXPECT_EQ(board->indicator->parent(), &button);
    // The marker changes parent but keeps its local offset, so it sits at the same height over
    // whichever button is chosen.
    EXPECT_TRUE(near(board->indicator->transform().localPosition(), {0, 40, 0}));

    place(6, {0, 0, 0});
    place(8, {2, 0, 0});
    // Sticker 8 was the last one chosen, so 6 must be chosen again before the reset; otherwise 8
    // would be removed.
    board->AssignStickerValue(6);
    board->UpdateResetIndicatorSprite();
    EXPECT_EQ(board->resetIndicatorSprite->sprite,
              stickerObject(6).getComponent<engine::SpriteRenderer>()->sprite);
    board->ResetSticker();
    EXPECT_FALSE(stickerObject(6).activeSelf());
    EXPECT_EQ(meta(6).sortingOrder, 0);
    EXPECT_TRUE(stickerObject(8).activeSelf());

    // 40 lies beyond the eighteen stickers. The tap, the reset and the picture update that follow
    // must each cope with that choice without an out-of-range access.
    board->AssignStickerValue(40);
    tapPage({0, 0, 0});
    board->ResetSticker();
    board->UpdateResetIndicatorSprite();
    EXPECT_TRUE(stickerObject(8).activeSelf()) << "a choice beyond the stickers does nothing";
}

}  // namespace
