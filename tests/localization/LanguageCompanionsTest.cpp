/*
 * Checks two small components that follow the chosen language in the settings screens: one picks
 * which purchase button to show, the other puts a marker on the button of the current language.
 * Both do their work when their object is switched on, with no step of the player needed. That is
 * why the tests build each object switched off, fill in its fields and only then activate it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/SettingsManager.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "localization/PurchaseButtonLanguageSwitcher.h"
#include "localization/SetLanguageIndicatorParent.h"

namespace {

// player is declared before scene because members are initialised in that order and the scene is
// made from the player.
class LanguageCompanionsTest : public ::testing::Test {
protected:
    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene("Main");
};

// The order of purchaseButtons carries the meaning: the first is for all other languages, the
// second for Dutch. Each language gets a new panel, so no button state is carried over from the
// last one.
TEST_F(LanguageCompanionsTest, PurchaseSwitcherShowsTheDutchButtonOnlyForDutch) {
    for (const char* language : {"English", "Spanish", "Portuguese", "Dutch", "Arabic", "French", "Chinese"}) {
        SCOPED_TRACE(language);
        SettingsManager::appSettings.language = language;
        engine::SceneObject& panel = scene.createObject("Purchase");
        panel.setActive(false);
        engine::SceneObject& others = panel.createChild("Button");
        engine::SceneObject& dutch = panel.createChild("DutchButton");
        auto& switcher = panel.addComponent<PurchaseButtonLanguageSwitcher>();
        switcher.purchaseButtons = {others, dutch};
        panel.setActive(true);
        const bool isDutch = std::string(language) == "Dutch";
        EXPECT_EQ(others.activeSelf(), !isDutch);
        EXPECT_EQ(dutch.activeSelf(), isDutch);
    }
}

// The language changes while the panel is off, so nothing can react to the change itself; the
// choice has to be made anew on the second activation. A switcher that chose just once would still
// show the English button here.
TEST_F(LanguageCompanionsTest, PurchaseSwitcherChoosesAgainEachTimeItIsEnabled) {
    SettingsManager::appSettings.language = "English";
    engine::SceneObject& panel = scene.createObject("Purchase");
    panel.setActive(false);
    engine::SceneObject& others = panel.createChild("Button");
    engine::SceneObject& dutch = panel.createChild("DutchButton");
    panel.addComponent<PurchaseButtonLanguageSwitcher>().purchaseButtons = {others, dutch};
    panel.setActive(true);
    EXPECT_TRUE(others.activeSelf());

    panel.setActive(false);
    SettingsManager::appSettings.language = "Dutch";
    panel.setActive(true);
    EXPECT_FALSE(others.activeSelf());
    EXPECT_TRUE(dutch.activeSelf());
}

// A settings panel with the current language's button image and the seven language buttons.
class LanguageIndicatorTest : public LanguageCompanionsTest {
protected:
    // Each button gets a sprite of its own. The sprites are all built empty, so what sets them
    // apart is which object they are, not what they contain.
    LanguageIndicatorTest() {
        for (int i = 0; i < 7; ++i) {
            sprites.push_back(std::make_shared<engine::Sprite>());
            buttons.push_back(&buttonsParent.createChild("Language" + std::to_string(i)));
            buttons.back()->addComponent<engine::Image>().sprite = sprites.back();
        }
    }

    // Sets the settings button's picture and wakes a marker that looks for the same sprite among
    // the language buttons. Call it once per test: a second call would add another Image to the
    // same settings button.
    SetLanguageIndicatorParent& makeMarker(const std::shared_ptr<engine::Sprite>& current) {
        settingsButton.addComponent<engine::Image>().sprite = current;
        engine::SceneObject& marker = scene.createObject("Marker");
        marker.setActive(false);
        // A place other than the origin makes it visible if moving the marker to a new parent
        // resets or shifts its local position.
        marker.transform().setLocalPosition({3, -4, 0});
        auto& indicator = marker.addComponent<SetLanguageIndicatorParent>();
        indicator.settingsLanguageButtonImage = settingsButton.getComponent<engine::Image>();
        indicator.languageButtonsParent = buttonsParent;
        marker.setActive(true);
        return indicator;
    }

    engine::SceneObject& settingsButton = scene.createObject("LanguageButton");
    engine::SceneObject& buttonsParent = scene.createObject("LanguageButtons");
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<engine::SceneObject*> buttons;
};

TEST_F(LanguageIndicatorTest, MarkerMovesOntoTheButtonWithTheCurrentSprite) {
    SetLanguageIndicatorParent& marker = makeMarker(sprites[4]);
    EXPECT_EQ(marker.object().parent(), buttons[4]);
    EXPECT_FLOAT_EQ(marker.transform().localPosition().x, 3);
    EXPECT_FLOAT_EQ(marker.transform().localPosition().y, -4);

    // a language button moves it on, keeping its place on the button
    marker.SetIndicatorParent(*buttons[1]);
    EXPECT_EQ(marker.object().parent(), buttons[1]);
    EXPECT_FLOAT_EQ(marker.transform().localPosition().x, 3);
}

// sprites[2] does belong to a button, but that button is off, so the search must pass it by. A
// null parent means the marker is still at the top of the scene where it was made.
TEST_F(LanguageIndicatorTest, InactiveButtonsAreSkippedAndNoMatchLeavesTheMarker) {
    buttons[2]->setActive(false);
    EXPECT_EQ(makeMarker(sprites[2]).object().parent(), nullptr);
}

// The new sprite equals none of the seven by identity, so all buttons are active and still none
// matches.
TEST_F(LanguageIndicatorTest, ASpriteNoButtonShowsLeavesTheMarker) {
    EXPECT_EQ(makeMarker(std::make_shared<engine::Sprite>()).object().parent(), nullptr);
}

}  // namespace
