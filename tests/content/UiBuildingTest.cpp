/*
 * Exercises the helpers that build user interface objects, on a small canvas in a headless player.
 * The fixture sets up a canvas root and a separate child that carries the click sound, so a test
 * can destroy the sound while the button lives on. The tests then press a built button, or inspect
 * the rectangle that a helper returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameButtonFunctions.h"
#include "content/UiBuilding.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

class UiBuildingTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised, so clicks already refers to a live component.
    // A silent clip is enough for isPlaying to report the click.
    UiBuildingTest() { clicks.uISounds = {engine::AudioClip::silent("Click", 0.5)}; }

    // The members depend on their order: each reference below is initialised from one above it,
    // and the player, declared first, is destroyed last.
    engine::HeadlessPlayer player{1};
    engine::SceneObject& root = player.createScene("Main").createObject("Canvas");
    engine::SceneObject& clickSound = root.createChild("Clicks");
    engine::AudioSource& clickPlayer = clickSound.addComponent<engine::AudioSource>();
    GameButtonFunctions& clicks = clickSound.addComponent<GameButtonFunctions>();
};

TEST_F(UiBuildingTest, AGameButtonClicksThenRunsItsActionsInTurnEvenOnceItsClickSoundIsGone) {
    std::vector<std::string> ran;
    engine::Button& button = content::gameButton(
        root, "PlayButton", {0.5f, 0.5f}, {0, 0}, {100, 50}, "Play", engine::Color::white(), clicks,
        {[&] { ran.push_back("first"); }, [&] { ran.push_back("second"); }});
    player.step();
    ASSERT_TRUE(button.click());
    EXPECT_TRUE(clickPlayer.isPlaying());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

    // From here on clickSound, clickPlayer and clicks refer to a destroyed object, so the rest of
    // the test reads just button and ran.
    player.engine().destroy(clickSound);
    player.step();
    ASSERT_TRUE(button.click());
    // Two actions from each of the two clicks: a missing click sound must not stop the actions.
    EXPECT_EQ(ran.size(), 4u);
}

TEST_F(UiBuildingTest, FillParentStretchesTheRectangleAnObjectAlreadyHas) {
    // The rectangle starts with 0.3 and 10, unlike the values expected below, so the checks cannot
    // pass on an untouched rectangle.
    engine::RectTransform& own = content::uiChild(root, "Ui", {0.3f, 0.3f}, {0, 0}, {10, 10});
    engine::RectTransform& filled = content::fillParent(own.object());
    // The same address shows that the existing rectangle was reused, and the count below that no
    // second one was added beside it.
    EXPECT_EQ(&filled, &own);
    EXPECT_EQ(own.object().getComponents<engine::RectTransform>().size(), 1u);
    EXPECT_EQ(own.anchorMin, (engine::Vec2{0, 0}));
    EXPECT_EQ(own.anchorMax, (engine::Vec2{1, 1}));
    EXPECT_EQ(own.sizeDelta, (engine::Vec2{0, 0}));
}

}  // namespace
