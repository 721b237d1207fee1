/*
 * Plays an eye-spy hunt without a screen and checks what the player sees against what the progress
 * record keeps. A typical test sets the record, calls showPage() to switch the page on and close
 * the pregame window, taps an item through the input system, then reads back the record, the
 * markers and the display. The record has to be set before the page goes on, because the item is
 * picked from currentTrophyTier; a later change of tier takes effect through ResetEyeSpy(). Stars
 * are addressed as Star(tier, type, position) with positions from 1, while the display's slots
 * count from 0, so position 2 is stars[1].
 */
#include <gtest/gtest.h>

#include "tests/eyespy/HuntFixture.h"

namespace {

using HiddenItemTest = HuntFixture;

// Tier 1 in the record must bring up items[1] alone and dress the lens and star frame with the
// sprites of that same index. The step after activation lets the page fill in the display before
// it is read.
TEST_F(HiddenItemTest, APageShowsOnlyTheItemOfTheTierBeingHuntedWithTheDisplayInItsPregameState) {
    record().currentTrophyTier = 1;
    page->setActive(true);
    player.step();
    EXPECT_FALSE(items[0]->object().activeSelf());
    EXPECT_TRUE(items[1]->object().activeSelf());
    EXPECT_FALSE(items[2]->object().activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(indicator->pregameWindow->activeSelf());
    EXPECT_EQ(indicator->hiddenItem.get(), items[1]);
    EXPECT_EQ(indicator->tierSelected, 1);
    EXPECT_EQ(indicator->lensSprite->sprite, indicator->lensSprites[1]);
    EXPECT_EQ(indicator->topMidIndicatorStarFrame->sprite, indicator->starFrameSprites[1]);
    EXPECT_EQ(curtains->hiddenItemSceneScript.get(), huntScene);
    // Slot 1 is star position 2 counted from 1, the starPosition that the fixture gives to all
    // three items; the hunted tier is 1 here too.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(indicator->starGlows[i]->activeSelf(), i == 1) << i;

    // Leaving the page has to undo two things: the display, which is not a child of the page, and
    // the items' own active flags, which would stay set if only their parent went inactive.
    page->setActive(false);
    EXPECT_FALSE(hud->activeSelf());
    for (const auto* item : items) EXPECT_FALSE(item->object().activeSelf());
}

// Taking one star back after collectTier(0) leaves the record a single tap short of two goals: the
// third Horse star, which earns sticker 6, and the full bronze tier, which unlocks silver. One tap
// must reach both and still leave gold locked.
TEST_F(HiddenItemTest, TheLastBronzeStarEarnsItsStickerUnlocksSilverAndIsSavedAtOnce) {
    collectTier(0);
    record().Star(0, 2, 2).collected = false;  // bronze Horse #2, the item of this page
    showPage();
    EXPECT_FALSE(indicator->silverButton->interactable);
    EXPECT_TRUE(indicator->silverLock->activeSelf());

    tapItem(0);
    EXPECT_TRUE(items[0]->trophy->activeSelf());
    EXPECT_TRUE(record().Star(0, 2, 2).collected);
    EXPECT_TRUE(record().stickersCollectedSaveData[6].collected);
    EXPECT_TRUE(record().silverTierUnlocked);
    EXPECT_FALSE(record().goldTierUnlocked);
    // The file is read straight after the tap, with no pause or shutdown in between, so the save
    // has to be part of the find itself.
    EXPECT_NE(fileText("achievements.json").find(R"("silverTierUnlocked":true)"), std::string::npos);
    for (const char* marker : {"Hamburger", "Achievements", "TrophyTab", "StickerTab"})
        EXPECT_TRUE(markerShown(marker)) << marker;

    engine::Image& star = *indicator->stars[1];
    EXPECT_TRUE(star.object().activeSelf());
    EXPECT_TRUE(star.object().getComponent<engine::Animator>()->isTriggerSet("FallInPlace"));
    // The star's parent is its slot. Slot 1 starts in the middle of the row and must end at index
    // 2, the last of the three siblings.
    EXPECT_EQ(star.object().parent()->siblingIndex(), 2);

    // The selector has the look of an unlocked tier that is not chosen.
    EXPECT_TRUE(indicator->silverButton->interactable);
    EXPECT_EQ(indicator->silverPlate->color, engine::Color::white());
    EXPECT_EQ(indicator->silverPlate->transform().localScale(), (engine::Vec3{0.7f, 0.7f, 1}));
    EXPECT_TRUE(indicator->silverText->activeSelf());
    EXPECT_FALSE(indicator->silverLock->activeSelf());
}

// Only position 2 of the Horse is found here, so sticker 6 stays unearned. The sticker marker left
// on from before has to go out while the trophy marker comes on.
TEST_F(HiddenItemTest, AStarThatCompletesNoStickerClearsTheStickerMarkerAndASecondTapStoresNothing) {
    markers->find("StickerTab")->setActive(true);
    showPage();
    tapItem(0);
    EXPECT_TRUE(record().Star(0, 2, 2).collected);
    EXPECT_FALSE(record().stickersCollectedSaveData[6].collected);
    EXPECT_FALSE(markerShown("StickerTab"));
    EXPECT_TRUE(markerShown("TrophyTab"));

    // Trophy, marker and save file are cleared by hand so that any trace of the second tap shows.
    // The star is already collected, so only the trophy may come back; a new file would mean the
    // record was stored again.
    items[0]->trophy->setActive(false);
    markers->find("TrophyTab")->setActive(false);
    engine::FileAccess::remove(data.file("achievements.json"));
    tapItem(0);
    EXPECT_TRUE(items[0]->trophy->activeSelf());
    EXPECT_FALSE(markerShown("TrophyTab"));
    EXPECT_FALSE(engine::FileAccess::exists(data.file("achievements.json")));
}

TEST_F(HiddenItemTest, TouchesThatBeginOverTheUIOrMoveOntoTheItemFindNothing) {
    showPage();
    // The aim is worked out from the item's place in the world; x and y are the screen point and
    // the depth in z is dropped.
    const engine::Vec3 onItem = sceneCamera->worldToScreenPoint(items[0]->object().transform().position());
    const engine::Vec2 point{onItem.x, onItem.y};

    // A button lies over the item.
    engine::SceneObject& cover = player.engine().find("Canvas")->createChild("Cover");
    // Anchors in opposite corners with no extra size stretch the cover over the whole canvas, so
    // it lies over the item wherever the camera shows it. The image gives the pointer something to
    // hit.
    auto& rect = cover.addComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    cover.addComponent<engine::Image>();
    input().tap(point);
    player.step(2);
    EXPECT_FALSE(record().Star(0, 2, 2).collected);
    cover.setActive(false);

    // The finger goes down at (10, 10), and the step before the move lets the touch begin there.
    // Reaching the item later in the same touch must not count, nor must lifting the finger over
    // it.
    input().pressFinger(3, {10, 10});
    player.step();
    input().moveFinger(3, point);
    player.step();
    input().releaseFinger(3);
    player.step();
    EXPECT_FALSE(record().Star(0, 2, 2).collected);
    EXPECT_FALSE(items[0]->trophy->activeSelf());

    // A fresh touch on the same point with the cover off finds the star, so the misses above came
    // from how those touches began and not from a bad aim.
    input().tap(point);
    player.step(2);
    EXPECT_TRUE(record().Star(0, 2, 2).collected);
}

// For Special items the person picks the icon, 0 to 2; for the other types listed the person is
// ignored. Glasses with Mira gives 3, not Mira's 1. hiddenItem is set by hand because the page is
// never switched on in this test.
TEST_F(HiddenItemTest, HintIconsFollowTheItemsTypeOrItsPerson) {
    const struct {
        Type type;
        HiddenItemScript::SpecialType person;
        std::size_t icon;
    } cases[] = {
        {Type::Special, HiddenItemScript::SpecialType::Felix, 0},
        {Type::Special, HiddenItemScript::SpecialType::Mira, 1},
        {Type::Special, HiddenItemScript::SpecialType::Oren, 2},
        {Type::Glasses, HiddenItemScript::SpecialType::Mira, 3},
        {Type::Horseshoe, HiddenItemScript::SpecialType::Felix, 5},
        {Type::TopHat, HiddenItemScript::SpecialType::Felix, 6},
    };
    for (const auto& c : cases) {
        items[0]->trophyType = c.type;
        items[0]->specialType = c.person;
        indicator->hiddenItem = items[0];
        EXPECT_EQ(indicator->SetHintIcon(), indicator->iconSprites[c.icon]) << c.icon;
    }
}

// The chosen tier is full size and cannot be pressed again, an unlocked one is small and can be
// pressed, and a locked one is small, dark and shows its lock in place of its text.
TEST_F(HiddenItemTest, TheSelectorShowsTheChosenTierFullSizeAndLockedTiersDark) {
    struct Look {
        bool interactable;
        bool full;
        bool dark;
    };
    const struct {
        int tier;
        bool silver, gold;
        Look bronze, silverLook, goldLook;
    } cases[] = {
        {0, false, false, {false, true, false}, {false, false, true}, {false, false, true}},
        {1, true, false, {true, false, false}, {false, true, false}, {false, false, true}},
        {2, true, true, {true, false, false}, {true, false, false}, {false, true, false}},
        // A chosen tier is shown open even if the record says it is locked.
        {2, true, false, {true, false, false}, {true, false, false}, {false, true, false}},
    };
    const engine::Vec3 full{1, 1, 1}, small{0.7f, 0.7f, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        record().currentTrophyTier = c.tier;
        record().silverTierUnlocked = c.silver;
        record().goldTierUnlocked = c.gold;
        indicator->InitializeWindowSprites();
        indicator->InitializeTierSelectSprites();
        EXPECT_EQ(indicator->bronzeButton->interactable, c.bronze.interactable);
        EXPECT_EQ(indicator->bronzePlate->transform().localScale(), c.bronze.full ? full : small);
        // Silver and gold have the same four parts and share this check. Bronze is wired without
        // text or lock, so only its button and plate size are compared.
        const auto expectLook = [&](engine::Button& button, engine::Image& plate, engine::SceneObject& text,
                                    engine::SceneObject& lock, Look look) {
            EXPECT_EQ(button.interactable, look.interactable);
            EXPECT_EQ(plate.transform().localScale(), look.full ? full : small);
            EXPECT_EQ(plate.color, look.dark ? engine::Color(0, 0, 0, 0.863f) : engine::Color::white());
            EXPECT_EQ(text.activeSelf(), !look.dark);
            EXPECT_EQ(lock.activeSelf(), look.dark);
        };
        expectLook(*indicator->silverButton, *indicator->silverPlate, *indicator->silverText,
                   *indicator->silverLock, c.silverLook);
        expectLook(*indicator->goldButton, *indicator->goldPlate, *indicator->goldText, *indicator->goldLock,
                   c.goldLook);
    }
}

// A time scale of 0 stops game time, so the flight can only advance if it counts unscaled time.
TEST_F(HiddenItemTest, TheIndicatorFliesToTheTopMiddleOnUnscaledTimeAndGoesBackOnReset) {
    showPage();
    player.engine().time().setTimeScale(0);
    indicator->MoveIndicator();
    engine::SceneObject& moving = *indicator->topMidIndicatorTransform;
    EXPECT_EQ(moving.parent(), indicator->topMidAnchorTransform.get());
    // After ten steps the indicator must be strictly between the two heights, still on its way.
    // The later comparison is exact, so the flight has to finish on its target and not merely near
    // it.
    player.step(10);
    const engine::Vec3 halfway = moving.transform().localPosition();
    EXPECT_LT(halfway.y, -40);
    EXPECT_GT(halfway.y, -75);
    player.runSeconds(0.5);
    EXPECT_EQ(moving.transform().localPosition(), (engine::Vec3{0, -75, 0}));
    EXPECT_EQ(moving.transform().localScale(), (engine::Vec3{1.3f, 1.3f, 1}));

    curtains->ResetEyeSpy();
    EXPECT_EQ(moving.parent(), indicator->windowMagnifyingLensTransform.get());
    EXPECT_EQ(moving.transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(indicator->pregameWindow->activeSelf());
    EXPECT_FALSE(tierSelector->activeSelf());
}

TEST_F(HiddenItemTest, ChoosingAnotherTierSwapsTheItemAndShowsItsStars) {
    record().Star(2, 4, 1).collected = true;
    record().Star(2, 4, 2).collected = true;
    showPage();
    // Changing the tier in the record does nothing visible by itself; ResetEyeSpy() has to read it
    // again, hide the old item and show the new one.
    record().currentTrophyTier = 2;
    curtains->ResetEyeSpy();
    EXPECT_FALSE(items[0]->object().activeSelf());
    EXPECT_TRUE(items[2]->object().activeSelf());
    EXPECT_EQ(indicator->hiddenItem.get(), items[2]);
    EXPECT_TRUE(indicator->stars[0]->object().activeSelf());
    EXPECT_TRUE(indicator->stars[1]->object().activeSelf());
    EXPECT_FALSE(indicator->stars[2]->object().activeSelf());
    EXPECT_TRUE(indicator->checkMark->activeSelf());  // gold TopHat #2 is this page's item
    EXPECT_EQ(indicator->stars[0]->sprite, indicator->starSprites[2]);
}

}  // namespace

namespace {

using HiddenItemStickerTest = HuntFixture;

// Both rows fit sticker = type * 3 + tier: 2 * 3 + 0 = 6 for the bronze Horse and 4 * 3 + 2 = 14
// for the gold TopHat.
TEST_F(HiddenItemStickerTest, TheThirdStarOfATierAndTypeEarnsItsSticker) {
    // This page hides bronze Horse #2 and gold TopHat #2; the other two positions are found already.
    const struct {
        int tier, type;
        std::size_t sticker;
    } cases[] = {{0, 2, 6}, {2, 4, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sticker);
        // A blank record for each row keeps the first row's sticker from showing up in the second.
        record() = AchievementSaveDataClass();
        record().currentTrophyTier = c.tier;
        record().Star(c.tier, c.type, 1).collected = true;
        record().Star(c.tier, c.type, 3).collected = true;
        // The page is still on from the previous row, and it has to go off first so that
        // showPage() really switches it on again for the new tier.
        page->setActive(false);
        showPage();
        tapItem(static_cast<std::size_t>(c.tier));
        // Checking the whole list, not just the expected entry, also catches a sticker handed out
        // for the wrong tier or type.
        for (std::size_t i = 0; i < record().stickersCollectedSaveData.size(); ++i)
            EXPECT_EQ(record().stickersCollectedSaveData[i].collected, i == c.sticker) << i;
        EXPECT_TRUE(markerShown("StickerTab"));
    }
}

}  // namespace
