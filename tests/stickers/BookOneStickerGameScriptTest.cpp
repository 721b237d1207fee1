/*
 * Drives the stamp page as a reader would, by tapping a headless screen, and reads the outcome
 * from the slots' records, objects and renderers. The constructor fills the script's fields while
 * the page is still hidden; a test may adjust them, then calls showPage() and taps, mostly through
 * stampAt(), which compares the records before and after. The four slots are reused in turn, so
 * the tests follow two running values: which slot comes next and which drawing order the stamp
 * gets.
 */
#include "engine/ui/Button.h"
#include "stickers/BookOneStickerGameScript.h"
#include "tests/stickers/PageSurfaceFixture.h"

namespace {

// The title page: four slot objects, three pictures and their buttons.
class BookOneStickerGameScriptTest : public PageSurfaceFixture {
protected:
    BookOneStickerGameScriptTest() : PageSurfaceFixture(engine::Layers::TitlePage) {
        stamps = &page->addComponent<BookOneStickerGameScript>();
        stamps->Cam = camera;
        stamps->Origin = origin;
        // Wide enough for the taps of most cases; the clamp case narrows it again.
        stamps->AreaHalfWidth = 8;
        stamps->AreaHalfDepth = 12;
        for (std::size_t k = 0; k < BookOneStickerGameScript::kSlots; ++k) {
            engine::SceneObject& slot = page->createChild("Slot" + std::to_string(k));
            addSprite(slot);
            // Slots start switched off, so a slot found active later was turned on by the script.
            slot.setActive(false);
            stamps->Stickers[k] = &slot;
        }
        engine::SceneObject& row = page->createChild("Buttons");
        for (int i = 0; i < 3; ++i) {
            stamps->UIButtons.emplace_back(
                &row.createChild("Button" + std::to_string(i)).addComponent<engine::Button>());
            // Each picture is a sprite of its own, so comparing sprites tells which picture a slot
            // was given.
            stamps->StickerTypes.push_back(engine::Sprite::create(engine::Texture::create(4, 4)));
        }
        stamps->Indicator = &row.createChild("Indicator").addComponent<engine::Image>();
    }

    // Stamps at a page point and tells which slot took it (the one whose record changed).
    int stampAt(engine::Vec3 at) {
        // This must be a copy, because the tap changes the records in place. The first stamp on a
        // fresh page gets order 0, which need not differ from an unused record, so Exists and the
        // position are compared as well.
        const auto before = stamps->StickersMeta;
        tapPage(at);
        for (std::size_t k = 0; k < BookOneStickerGameScript::kSlots; ++k) {
            const engine::Vec3 was = before[k].Position, is = stamps->StickersMeta[k].Position;
            if (before[k].Exists != stamps->StickersMeta[k].Exists || was.x != is.x || was.z != is.z ||
                before[k].SortingOrder != stamps->StickersMeta[k].SortingOrder)
                return static_cast<int>(k);
        }
        // No record changed, so the tap made no stamp.
        return -1;
    }
    // Using at() makes a wrong index throw; the -1 of stampAt() turns into a huge index when cast
    // to size_t.
    engine::SceneObject& slotObject(int k) const { return *stamps->Stickers.at(static_cast<std::size_t>(k)); }
    int order(int k) const { return stamps->StickersMeta.at(static_cast<std::size_t>(k)).SortingOrder; }

    BookOneStickerGameScript* stamps = nullptr;
};

TEST_F(BookOneStickerGameScriptTest, OnAFreshPageTheFifthStampReplacesTheFirst) {
    showPage();
    // The first stamp goes to slot 1, not slot 0, and the turn wraps after slot 3. Stamp 5
    // therefore lands in slot 1 again, over stamp 1, while slots 2, 3 and 0 keep theirs.
    const int expectedSlots[] = {1, 2, 3, 0, 1};
    for (int n = 0; n < 5; ++n) {
        stamps->SelectSticker(n % 3);
        // x runs from -4 to 4 in steps of 2, within the half width of 8, so no stamp is moved by
        // the clamp.
        const engine::Vec3 at{-4.0f + 2 * static_cast<float>(n), 0, 3};
        ASSERT_EQ(stampAt(at), expectedSlots[n]) << "stamp " << n + 1;
        const int slot = expectedSlots[n];
        EXPECT_EQ(order(slot), n) << "stamp " << n + 1;
        EXPECT_TRUE(slotObject(slot).activeSelf());
        EXPECT_TRUE(near(slotObject(slot).transform().position(), {at.x, 0.001f, 3}, 0.02f));
        const auto& renderer = *slotObject(slot).getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(renderer.sprite, stamps->StickerTypes[static_cast<std::size_t>(n % 3)]);
        EXPECT_EQ(renderer.sortingOrder, n);
    }
    // Slot 1 now holds the fifth stamp, so this also covers the turn of a slot that was used
    // before.
    EXPECT_TRUE(sameTurn(slotObject(1).transform().rotation(), engine::Quat::euler(90, 180, 180)));
}

TEST_F(BookOneStickerGameScriptTest, AfterHidingAndShowingTheNextStampReplacesTheOldest) {
    // The records are filled before the page is shown, because showing is what redraws them and
    // works out the next slot. Slot 0 has the lowest order, 5, and slot 3 the highest, 8.
    for (int k = 0; k < 4; ++k)
        stamps->StickersMeta[static_cast<std::size_t>(k)] = {true, 0, 5 + k, {float(k), 0.001f, 0}, {}};
    showPage();
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(slotObject(k).activeSelf()) << "the page redraws slot " << k;
        EXPECT_EQ(slotObject(k).getComponent<engine::SpriteRenderer>()->sortingOrder, 5 + k);
    }
    // The slot after the newest, slot 3, is slot 0. Numbering picks up at the highest stored
    // order, so this stamp gets 8 as well and the next one gets 9.
    EXPECT_EQ(stampAt({-3, 0, -3}), 0);
    EXPECT_EQ(order(0), 8);
    EXPECT_EQ(stampAt({3, 0, -3}), 1);
    EXPECT_EQ(order(1), 9);

    // The slots outlive the page: shown again, the one after the newest (slot 1) is next.
    hidePage();
    showPage();
    // The orders are now 8, 9, 7 and 8. The highest belongs to slot 1, so slot 2 follows, and its
    // stamp starts from that same 9.
    EXPECT_EQ(stampAt({0, 0, 2}), 2);
    EXPECT_EQ(order(2), 9);
}

TEST_F(BookOneStickerGameScriptTest, StampsStayInsideTheAreaAndTheButtonRowNeverStamps) {
    stamps->AreaHalfWidth = 0.266f;
    stamps->AreaHalfDepth = 0.43f;
    origin->transform().setPosition({1, 0, -2});
    showPage();
    // The area is measured from origin at (1, -2): x may run from 1 - 0.266 = 0.734 to 1.266, and
    // z from -2 - 0.43 = -2.43 to -1.57. The first four taps each cross one edge and are pulled
    // back to it; the last lies inside and stays where it is.
    const struct {
        engine::Vec3 tap;
        engine::Vec3 lands;
    } cases[] = {
        {{6, 0, -2}, {1.266f, 0.001f, -2}},        {{-6, 0, -2}, {0.734f, 0.001f, -2}},
        {{1, 0, 5}, {1, 0.001f, -1.57f}},          {{1, 0, -9}, {1, 0.001f, -2.43f}},
        {{1.1f, 0, -2.2f}, {1.1f, 0.001f, -2.2f}},
    };
    for (const auto& c : cases) {
        const int slot = stampAt(c.tap);
        // The slot is used as an index below, so a tap that made no stamp has to end the test
        // here.
        ASSERT_GE(slot, 0);
        EXPECT_TRUE(near(stamps->StickersMeta[static_cast<std::size_t>(slot)].Position, c.lands, 0.02f))
            << c.tap.x << ", " << c.tap.z;
    }

    // The bottom 16 % of the screen belongs to the sticker buttons.
    const int height = 1920;
    const auto before = stamps->StickersMeta;
    // The row's edge is at 0.16 * 1920 = 307.2 pixels from the bottom; this tap, at 288, is inside
    // the row.
    tapScreen({540, 0.15f * height});
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(stamps->StickersMeta[k].SortingOrder, before[k].SortingOrder);
    const int next = stamps->NextStickerIndex;
    tapScreen({540, 0.17f * height});
    EXPECT_TRUE(stamps->StickersMeta[static_cast<std::size_t>(next)].Exists) << "just above the row stamps";
}

TEST_F(BookOneStickerGameScriptTest, ClearingHidesEverySlotAndChoosingMovesTheMarker) {
    showPage();
    stampAt({0, 0, 0});
    stampAt({2, 0, 0});
    const int index = stamps->NextStickerIndex;
    const int sortingOrder = stamps->NextSortingOrder;
    stamps->ResetStickers();
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(slotObject(k).activeSelf());
        EXPECT_FALSE(stamps->StickersMeta[static_cast<std::size_t>(k)].Exists);
        EXPECT_EQ(order(k), 0);
    }
    // Clearing empties the records but leaves the turn alone, so the next stamp goes to the slot
    // it would have used anyway. The drawing order is not rewound either; it moves on by 4.
    EXPECT_EQ(stamps->NextStickerIndex, index);
    EXPECT_EQ(stamps->NextSortingOrder, sortingOrder + 4);

    engine::SceneObject& marker = stamps->Indicator->object();
    // The local offset is set first, to check that the marker keeps it when it gets a new parent.
    marker.transform().setLocalPosition({0, 30, 0});
    stamps->SelectSticker(2);
    EXPECT_EQ(stamps->NextStickerType, 2);
    EXPECT_EQ(marker.parent(), &stamps->UIButtons[2]->object());
    EXPECT_TRUE(near(marker.transform().localPosition(), {0, 30, 0}));
    // Only indices 0 to 2 have a picture; 7 must leave both the choice and the marker as they
    // were.
    stamps->SelectSticker(7);
    EXPECT_EQ(stamps->NextStickerType, 2) << "a picture the page does not have is not chosen";
    EXPECT_EQ(marker.parent(), &stamps->UIButtons[2]->object());
}

}  // namespace
