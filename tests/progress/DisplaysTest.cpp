/*
 * Drives the achievements menu, the high score labels and the 3D trophy element through a headless
 * engine. The displays take their state from the static achievement record when their object
 * becomes active, so a test writes the record first and activates the object afterwards. In the
 * menu a newly earned item falls into place, shines half a second later and is then marked as
 * showcased, which makes the next opening show it without effects. Results are read back from
 * active flags, image flags, animator parameters and label text.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "eyespy/HiddenItemScript.h"
#include "progress/SaveOnDisableScript.h"
#include "progress/TrophyElementController.h"
#include "progress/UIHighScoreDisplay.h"
#include "progress/UIStickerDisplayScript.h"
#include "progress/UITierLockBar.h"
#include "progress/UITrophyDisplayScript.h"
#include "progress/UITrophyStarScript.h"
#include "progress/UITurnOffNewItemIndicatorScript.h"
#include "tests/progress/ProgressFixture.h"

namespace {

// Holds just the parameters a script is expected to set, plus one state. No transition is added
// that could use up a trigger, so a test can still read it after a frame has run.
engine::AnimatorController controllerWith(std::initializer_list<engine::AnimatorParameter> parameters) {
    engine::AnimatorController controller;
    controller.parameters = parameters;
    controller.states.push_back({"Rest"});
    return controller;
}

// An achievements menu with one star, its trophy and its sticker (gold TopHat, star 2), and the
// lock bars, hidden until opened.
class DisplaysTest : public ProgressFixture {
protected:
    DisplaysTest() {
        // No manager is started in these tests, so the path it would set is given here; the save
        // made when the menu closes writes to it.
        AchievementsManager::saveDataLocation = data.file("achievements.json");
        menu = &player.createScene("Main").createObject("AchievementsMenu");
        // Hidden before any component is added, so that no display reads the record until a test
        // has filled it and calls open().
        menu->setActive(false);
        menu->addComponent<SaveOnDisableScript>();
        engine::SceneObject& row = menu->createChild("Row");
        // Put in front so that the star's parent, Slot2, gets sibling index 1, which the first
        // test checks.
        row.createChild("Slot1");
        engine::SceneObject& slot = row.createChild("Slot2");
        star = &addPicture<UITrophyStarScript>(slot, "Star");
        star->starPosition = 2;
        trophy = &addPicture<UITrophyDisplayScript>(*menu, "Trophy");
        sticker = &addPicture<UIStickerDisplayScript>(*menu, "Sticker");
        bars = &menu->addComponent<UITierLockBar>();
        bars->silverTierBar = &menu->createChild("SilverBar");
        bars->goldTierBar = &menu->createChild("GoldBar");
    }

    // Works for all three display types because they use the same field names. Each has its own
    // Tier and Type enums, which is why the values are reached through Display. NewShine starts
    // hidden, so finding it active later means the display turned it on.
    template <class Display>
    Display& addPicture(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = parent.createChild(name);
        object.addComponent<engine::Image>();
        object.addComponent<engine::Animator>().setController(controllerWith({{"FallInPlace"}}));
        auto& display = object.addComponent<Display>();
        display.difficultyTier = Display::Tier::Gold;
        display.trophyType = Display::Type::TopHat;
        display.newShine = &object.createChild("NewShine");
        display.newShine->setActive(false);
        return display;
    }

    static bool falling(const engine::Component& display) {
        return display.getComponent<engine::Animator>()->isTriggerSet("FallInPlace");
    }
    static bool imageShown(const engine::Component& display) {
        return display.getComponent<engine::Image>()->enabled();
    }
    static bool shining(const engine::SceneObject& shine) { return shine.activeSelf(); }

    void open() {
        menu->setActive(true);
        player.step();
    }
    void close() {
        menu->setActive(false);
        player.step();
    }

    engine::SceneObject* menu = nullptr;
    UITrophyStarScript* star = nullptr;
    UITrophyDisplayScript* trophy = nullptr;
    UIStickerDisplayScript* sticker = nullptr;
    UITierLockBar* bars = nullptr;
};

TEST_F(DisplaysTest, ANewStarFallsIntoPlaceShinesHalfASecondLaterAndStaysShownOnReopening) {
    // Tier 2, type 4, position 2 is the star set up in the constructor: gold and TopHat count from
    // 0, positions from 1.
    record().Star(2, 4, 2).collected = true;
    open();
    EXPECT_TRUE(imageShown(*star));
    EXPECT_TRUE(falling(*star));
    EXPECT_EQ(star->object().parent()->siblingIndex(), 1);
    EXPECT_FALSE(shining(*star->newShine));
    // One star of three is not enough for the trophy, and the sticker follows its own entry in the
    // record, which is not set here.
    EXPECT_FALSE(imageShown(*trophy));
    EXPECT_FALSE(imageShown(*sticker));

    // 0.4 s is still short of the half second; the next 0.15 s makes 0.55 s, just past it with a
    // little room for frame steps.
    player.runSeconds(0.4);
    EXPECT_FALSE(shining(*star->newShine));
    player.runSeconds(0.15);
    EXPECT_TRUE(shining(*star->newShine));
    EXPECT_TRUE(record().Star(2, 4, 2).showcased);

    close();  // the menu's SaveOnDisableScript writes the presented flag
    EXPECT_NE(fileText("achievements.json").find(R"({"collected":true,"showcased":true})"),
              std::string::npos);
    open();
    EXPECT_TRUE(imageShown(*star));
    // Also shows that the trigger set by the first opening has not stayed set across the close.
    EXPECT_FALSE(falling(*star));
    EXPECT_FALSE(shining(*star->newShine));
}

TEST_F(DisplaysTest, AMenuClosedBeforeTheShineLeavesTheItemNewAndAStoppedClockHoldsTheShine) {
    record().Star(2, 4, 2).collected = true;
    open();
    player.runSeconds(0.2);
    // Closing after 0.2 s drops the pending shine. The item is marked as showcased only when the
    // shine comes, so it still counts as new and falls again at the next opening.
    close();
    EXPECT_FALSE(record().Star(2, 4, 2).showcased);

    // At time scale 0 two seconds of frames bring no shine, so the delay is counted in scaled
    // time. Once the clock runs again, 0.55 s covers the half second.
    player.engine().time().setTimeScale(0);
    open();
    EXPECT_TRUE(falling(*star));
    player.runSeconds(2);
    EXPECT_FALSE(shining(*star->newShine));
    player.engine().time().setTimeScale(1);
    player.runSeconds(0.55);
    EXPECT_TRUE(shining(*star->newShine));
}

TEST_F(DisplaysTest, ATrophyArrivesWithItsThirdStarAndShowsQuietlyOnceAllThreeArePresented) {
    // All three stars are collected and only position 2 is not yet showcased, as if it had just
    // completed the trophy. The record has no flag for the trophy itself: it counts as new while
    // one of its stars does, and the star display marks position 2 during this opening.
    for (int position = 1; position <= 3; ++position) record().Star(2, 4, position) = {true, position != 2};
    record().stickersCollectedSaveData[14].collected = true;
    open();
    EXPECT_TRUE(imageShown(*trophy));
    EXPECT_TRUE(falling(*trophy));
    EXPECT_TRUE(falling(*sticker));
    // The display works the index out from its tier and type: 5 types per tier, so gold TopHat is
    // 2 * 5 + 4 = 14, the last of the fifteen stickers.
    EXPECT_EQ(sticker->stickerIndex, 14);
    player.runSeconds(0.55);
    EXPECT_TRUE(shining(*trophy->newShine));
    EXPECT_TRUE(shining(*sticker->newShine));
    EXPECT_TRUE(record().stickersCollectedSaveData[14].showcased);

    close();
    open();
    EXPECT_TRUE(imageShown(*trophy));
    EXPECT_FALSE(falling(*trophy));
    EXPECT_FALSE(shining(*trophy->newShine));
    EXPECT_FALSE(falling(*sticker));
    EXPECT_FALSE(shining(*sticker->newShine));
}

TEST_F(DisplaysTest, LockBarsCoverExactlyTheLockedRows) {
    // Gold without silver is left out, because the manager's start clears that combination.
    const struct {
        bool silverUnlocked, goldUnlocked;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        record().silverTierUnlocked = c.silverUnlocked;
        record().goldTierUnlocked = c.goldUnlocked;
        open();
        EXPECT_EQ(bars->silverTierBar->activeSelf(), !c.silverUnlocked);
        EXPECT_EQ(bars->goldTierBar->activeSelf(), !c.goldUnlocked);
        // The bars take the flags when the menu opens, so it must close before the next case can
        // show a change.
        close();
    }
}

TEST_F(DisplaysTest, OpeningATabClearsItsNewItemMarker) {
    // The marker hangs under the hidden menu, yet activeSelf tells its own flag whatever its
    // parent's state, so the check below is not affected.
    engine::SceneObject& marker = player.engine().find("AchievementsMenu")->createChild("Marker");
    engine::SceneObject& tab = player.createScene("Tabs").createObject("StickersTab");
    // Hidden while it is wired, so that the marker is set before the tab is first shown; showing
    // it clears the marker at once, with no frame in between.
    tab.setActive(false);
    tab.addComponent<UITurnOffNewItemIndicatorScript>().newItemIndicator = &marker;
    EXPECT_TRUE(marker.activeSelf());
    tab.setActive(true);
    EXPECT_FALSE(marker.activeSelf());
}

TEST_F(DisplaysTest, HighScoresAreReadFromTheGamesFiles) {
    using Game = UIHighScoreDisplay::Game;
    // Times lose their fraction and are split by 60: 125.9 becomes 125 s, or 2:05. The 1e300 case
    // ends at 2147483647 s, the largest 32-bit int, which is 35791394 minutes and 7 seconds. A
    // missing or unreadable file shows the zero of its own form, 0:00 for a time and 0 for points.
    const struct {
        Game game;
        const char* file;
        const char* text;
        const char* shown;
    } cases[] = {
        {Game::PumpkinZombies, "pumpkinZombiesSaveData.json", R"({"highScore":60.0})", "1:00"},
        {Game::PumpkinZombies, "pumpkinZombiesSaveData.json", R"({"highScore":125.9})", "2:05"},
        {Game::PumpkinZombies, "pumpkinZombiesSaveData.json", nullptr, "0:00"},
        // A damaged record's time beyond a float: the longest time the text can show, not undefined.
        {Game::PumpkinZombies, "pumpkinZombiesSaveData.json", R"({"highScore":1e300})", "35791394:07"},
        {Game::PartyPopper, "pieSaveData.json", R"({"highScore":42})", "42"},
        {Game::PartyPopper, "pieSaveData.json", nullptr, "0"},
        {Game::MatchIt, "matchItSaveData.json", "{\n    \"bestTimeString\": [\"1:05\", \"\", \"\"]\n}",
         "1:05"},
        {Game::MatchIt, "matchItSaveData.json", nullptr, "0:00"},
        {Game::DariosAdventure, "ranchSaveData.json", R"({"score":17})", "17"},
        {Game::DariosAdventure, "ranchSaveData.json", "not a record", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Several cases share a file name, so the one before must go; otherwise a case with no
        // text would read the earlier score.
        engine::FileAccess::remove(data.file(c.file));
        if (c.text) data.write(c.file, c.text);
        engine::SceneObject& score = player.createScene("Scores").createObject("Score");
        score.setActive(false);
        score.addComponent<engine::Label>();
        auto& display = score.addComponent<UIHighScoreDisplay>();
        display.game = c.game;
        // The label is filled during activation, which is why the game is chosen while the object
        // is still hidden and no frame is run before the check.
        score.setActive(true);
        EXPECT_EQ(score.getComponent<engine::Label>()->text, c.shown);
        EXPECT_EQ(display.saveDataLocation, data.file(c.file));
    }
}

// A hunt item's 3D trophy element (silver Horse, star 3).
class TrophyElementTest : public ProgressFixture {
protected:
    TrophyElementTest() {
        engine::SceneObject& hidden = player.createScene("Page").createObject("Hidden");
        item = &hidden.addComponent<HiddenItemScript>();
        item->difficultyTier = HiddenItemScript::Tier::Silver;
        item->trophyType = HiddenItemScript::Type::Horse;
        item->starPosition = 3;
        element = &hidden.createChild("Trophy");
        // Stays hidden until every pointer below is set, since the controller uses them all when
        // the element is shown.
        element->setActive(false);
        auto& controller = element->addComponent<TrophyElementController>();
        controller.hiddenItem = item;
        controller.platform = &animated(*element, "Platform", "shouldOpen");
        for (std::size_t i = 0; i < 3; ++i)
            controller.stars[i] = &animated(*element, "Star" + std::to_string(i + 1), "showcase");
        controller.trophy = &animated(*element, "Cup", "showcase");
        controller.hoverParticles = &element->createChild("Particles");
        // The local reference hides the member of the same name, so this-> is needed to reach the
        // member.
        this->controller = &controller;
    }
    static engine::Animator& animated(engine::SceneObject& parent, const std::string& name,
                                      const char* parameter) {
        auto& animator = parent.createChild(name).addComponent<engine::Animator>();
        // A Bool keeps its value until it is set again, so tests can read it at any time after the
        // element is shown. The name must match the one the controller sets.
        animator.setController(controllerWith({{parameter, engine::AnimatorParameterType::Bool}}));
        return animator;
    }
    bool starShown(std::size_t i) const { return controller->stars[i]->object().activeSelf(); }
    bool starShowcased(std::size_t i) const { return controller->stars[i]->getBool("showcase"); }

    HiddenItemScript* item = nullptr;
    engine::SceneObject* element = nullptr;
    TrophyElementController* controller = nullptr;
};

TEST_F(TrophyElementTest, AFirstFindOpensThePlatformAndShowcasesItsStarAndTheThirdStarShowcasesTheTrophy) {
    // Star 1 was found earlier, while the item's own star 3 is not recorded yet, which makes this
    // showing a first find.
    record().Star(1, 2, 1).collected = true;
    element->setActive(true);
    EXPECT_EQ(controller->difficultyTier, 1);
    EXPECT_EQ(controller->trophyType, 2);
    // The item counts positions from 1 and the controller from 0, so star 3 becomes index 2, the
    // index used for the stars array.
    EXPECT_EQ(controller->starPosition, 2);
    EXPECT_TRUE(controller->platform->getBool("shouldOpen"));
    EXPECT_TRUE(starShown(0));
    // An earlier star is simply there; only the new one is showcased, and the missing star 2 stays
    // hidden.
    EXPECT_FALSE(starShowcased(0));
    EXPECT_FALSE(starShown(1));
    EXPECT_TRUE(starShown(2));
    EXPECT_TRUE(starShowcased(2));
    EXPECT_FALSE(controller->trophy->object().activeSelf());

    element->setActive(false);
    // Star 3 is still not recorded, so it counts as the new find again, and this time it completes
    // the set with stars 1 and 2.
    record().Star(1, 2, 2).collected = true;
    element->setActive(true);
    EXPECT_TRUE(controller->trophy->object().activeSelf());
    EXPECT_TRUE(controller->trophy->getBool("showcase"));
    // A trophy that is just being showcased does not hover yet; the next test covers the one that
    // does.
    EXPECT_FALSE(controller->hoverParticles->activeSelf());
}

TEST_F(TrophyElementTest, ALaterTapKeepsThePlatformShutAndACompleteTrophyHovers) {
    // The item's own star is already recorded here, so the showing counts as a later tap and
    // nothing is presented as new.
    for (int position = 1; position <= 3; ++position) record().Star(1, 2, position).collected = true;
    element->setActive(true);
    EXPECT_FALSE(controller->platform->getBool("shouldOpen"));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(starShown(i));
        EXPECT_FALSE(starShowcased(i));
    }
    EXPECT_TRUE(controller->trophy->object().activeSelf());
    EXPECT_FALSE(controller->trophy->getBool("showcase"));
    EXPECT_TRUE(controller->hoverParticles->activeSelf());
    element->setActive(false);
    // Hiding the element alone would leave the particles' own flag set, so this shows that the
    // controller turns them off itself.
    EXPECT_FALSE(controller->hoverParticles->activeSelf());
}

}  // namespace
