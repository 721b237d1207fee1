/*
 * Tests the basic and advanced settings panels together with the button functions that change
 * their values. Activating a panel copies the stored settings onto its sliders, switches, labels
 * and sprite; the button functions write to the settings and refresh what is shown; deactivating
 * the panel saves the settings file. The tests therefore set values while a panel is hidden, open
 * it to see them shown, and read the file only after closing it. The ownership question is the
 * exception, as its answer is saved without a panel being closed.
 */
#include <gtest/gtest.h>

#include "app/SettingsFile.h"
#include "engine/io/RecordFile.h"
#include "engine/ui/Image.h"
#include "localization/LanguageHub.h"
#include "localization/TranslatorScript.h"
#include "menus/UISettingsLoadAdvanced.h"
#include "menus/UISettingsLoadBasic.h"
#include "tests/menus/MenusFixture.h"

namespace {

class SettingsPanelsTest : public MenusFixture {
protected:
    SettingsPanelsTest() {
        menus.setActive(true);
        basic.uIButtonController = &buttons;
        // The two lists run in parallel: the sprite at an index belongs to the language at the
        // same index.
        for (const char* language : {"English", "Spanish", "Arabic"}) {
            basic.languages.emplace_back(language);
            basic.languageButtonSprites.push_back(std::make_shared<engine::Sprite>());
        }
        basic.languageButtonSprite = &basicPanel.addComponent<engine::Image>();
        advanced.uIButtonController = &buttons;
        advanced.secondsDisplay = buttons.secondsDisplayText->getComponent<engine::RectTransform>();
        buttons.uIAdvancedSettingsLoader = &advanced;
        // Only x is meant to change with the language, so y and z get values that would show if
        // they were overwritten.
        buttons.secondsDisplayText->transform().setLocalPosition({0, 40, 2});
    }

    // Each panel is declared before the component added to it, because members are built in this
    // order.
    engine::SceneObject& basicPanel = hiddenObject("Basic");
    UISettingsLoadBasic& basic = basicPanel.addComponent<UISettingsLoadBasic>();
    engine::SceneObject& advancedPanel = hiddenObject("Advanced");
    UISettingsLoadAdvanced& advanced = advancedPanel.addComponent<UISettingsLoadAdvanced>();
};

TEST_F(SettingsPanelsTest, VolumeSlidersStoreAndSetTheMixerLevelAndTheirBottomEndIsSilence) {
    struct Case {
        engine::Slider* slider;
        float value;
        float expected;
        const char* parameter;
        // A pointer to the member lets one loop check either volume, and it also decides which
        // setter is called.
        float Settings::*stored;
    };
    // The sliders end at -30, and exactly there the stored level drops to -80; -29.5, just above
    // the end, passes through unchanged.
    const Case cases[] = {
        {buttons.soundVolumeSlider.get(), -12, -12, SettingsManager::kSoundVolumeParameter,
         &Settings::soundVolume},
        {buttons.soundVolumeSlider.get(), -30, -80, SettingsManager::kSoundVolumeParameter,
         &Settings::soundVolume},
        {buttons.musicVolumeSlider.get(), -29.5f, -29.5f, SettingsManager::kMusicVolumeParameter,
         &Settings::musicVolume},
        {buttons.musicVolumeSlider.get(), -30, -80, SettingsManager::kMusicVolumeParameter,
         &Settings::musicVolume},
    };
    for (const Case& c : cases) {
        // Moved without notifying, so that the setter called below is what stores the value.
        c.slider->setValueWithoutNotify(c.value);
        if (c.stored == &Settings::soundVolume)
            buttons.SetSoundVolume();
        else
            buttons.SetMusicVolume();
        EXPECT_FLOAT_EQ(settings().*c.stored, c.expected) << c.parameter << " at " << c.value;
        EXPECT_FLOAT_EQ(mixerLevel(c.parameter), c.expected) << c.parameter << " at " << c.value;
    }
}

TEST_F(SettingsPanelsTest, BasicPanelShowsStoredVolumesAndLanguageSpriteAndSavesWhenClosed) {
    settings().soundVolume = -80;  // what the bottom end stored
    settings().musicVolume = -12;
    const struct {
        const char* language;
        std::size_t sprite;
    } cases[] = {{"Arabic", 2}, {"English", 0}, {"Klingon", 0}};
    // Klingon is not in the list of languages, so the panel falls back to the first sprite but
    // leaves the setting alone.
    for (const auto& c : cases) {
        settings().language = c.language;
        basicPanel.setActive(true);
        EXPECT_EQ(basic.languageButtonSprite->sprite, basic.languageButtonSprites[c.sprite]) << c.language;
        // The stored -80 lies below the slider's range and is shown at its bottom end.
        EXPECT_FLOAT_EQ(buttons.soundVolumeSlider->value(), -30);
        EXPECT_FLOAT_EQ(buttons.musicVolumeSlider->value(), -12);
        basicPanel.setActive(false);
    }
    // saved as it was set; reading it back is what falls back to English
    const auto saved = engine::RecordFile::readText(data.file("settings.json"));
    EXPECT_NE(saved.text.find("\"Klingon\""), std::string::npos);
}

TEST_F(SettingsPanelsTest, PagePauseSwitchGreysOutGamesOnlyWithoutChangingItAndThePanelShowsBoth) {
    settings().pauseGamesOnly = false;
    advancedPanel.setActive(true);
    EXPECT_TRUE(switchOn(buttons.pausePageSwitch.get()));
    EXPECT_FALSE(switchOn(buttons.pauseGamesSwitch.get()));
    EXPECT_FALSE(switchInteractable(buttons.pauseGamesSwitch.get()));

    // The function takes no value: each call flips the setting.
    buttons.SetPausePageSwitch();  // off: "games only" can be chosen
    EXPECT_FALSE(settings().pausePageAlways);
    EXPECT_FALSE(switchOn(buttons.pausePageSwitch.get()));
    EXPECT_TRUE(switchInteractable(buttons.pauseGamesSwitch.get()));
    buttons.SetPauseGamesSwitch();
    EXPECT_TRUE(settings().pauseGamesOnly);
    EXPECT_TRUE(switchOn(buttons.pauseGamesSwitch.get()));

    buttons.SetPausePageSwitch();  // on again: greyed out, value kept
    EXPECT_TRUE(settings().pausePageAlways);
    EXPECT_TRUE(settings().pauseGamesOnly);
    EXPECT_FALSE(switchInteractable(buttons.pauseGamesSwitch.get()));

    advancedPanel.setActive(false);
    // Both switches are turned off behind the settings' back while the panel is closed, so they
    // can be on again only if reopening sets them.
    buttons.pausePageSwitch->getComponent<engine::Animator>()->setBool("On", false);
    buttons.pauseGamesSwitch->getComponent<engine::Animator>()->setBool("On", false);
    advancedPanel.setActive(true);
    EXPECT_TRUE(switchOn(buttons.pausePageSwitch.get()));
    EXPECT_TRUE(switchOn(buttons.pauseGamesSwitch.get()));
    advancedPanel.setActive(false);
    // Read after the panel has closed, since closing is what writes the file.
    const std::optional<Settings> saved =
        SettingsFile::read(data.file("settings.json"), player.engine().log());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->pausePageAlways);
    EXPECT_TRUE(saved->pauseGamesOnly);
}

TEST_F(SettingsPanelsTest, SecondsSliderWorksInHalfSecondsAndTheLabelShowsTheShortestNumber) {
    settings().pauseTime = 2.5f;
    advancedPanel.setActive(true);
    // The slider counts half seconds: 2.5 seconds is position 5, and position 6 below is 3
    // seconds.
    EXPECT_FLOAT_EQ(buttons.secondsSlider->value(), 5);
    EXPECT_EQ(buttons.secondsDisplayText->text, "2.5s");
    buttons.secondsSlider->setValue(6);
    buttons.SetPagePauseTime();
    EXPECT_FLOAT_EQ(settings().pauseTime, 3);
    // A whole number is written without a decimal part.
    EXPECT_EQ(buttons.secondsDisplayText->text, "3s");
}

TEST_F(SettingsPanelsTest, SecondsLabelSitsAlignsAndWritesItsNumberToFitEachLanguage) {
    const struct {
        const char* language;
        float x;
        engine::TextAlignment alignment;
        const char* text;  // 2.5 seconds
    } cases[] = {{"Spanish", 105, engine::TextAlignment::MiddleLeft, "2,5s"},
                 {"Portuguese", 30, engine::TextAlignment::MiddleLeft, "2,5s"},
                 {"Dutch", 80, engine::TextAlignment::MiddleLeft, "2,5s"},
                 {"Arabic", 5, engine::TextAlignment::MiddleRight, "٢٫٥s"},
                 {"French", 130, engine::TextAlignment::MiddleLeft, "2,5s"},
                 {"English", 10, engine::TextAlignment::MiddleLeft, "2.5s"},
                 {"Chinese", 10, engine::TextAlignment::MiddleLeft, "2.5s"}};
    settings().pauseTime = 2.5f;
    for (const auto& c : cases) {
        // Set while the panel is hidden; the label is placed and written anew when it opens.
        settings().language = c.language;
        advancedPanel.setActive(true);
        const engine::Vec3 at = buttons.secondsDisplayText->transform().localPosition();
        // Each x is an absolute position, not a shift from the last one: Spanish leaves 105 and
        // Portuguese still lands on 30.
        EXPECT_FLOAT_EQ(at.x, c.x) << c.language;
        EXPECT_FLOAT_EQ(at.y, 40) << c.language;
        EXPECT_FLOAT_EQ(at.z, 2) << c.language;
        EXPECT_EQ(buttons.secondsDisplayText->alignment, c.alignment) << c.language;
        EXPECT_EQ(buttons.secondsDisplayText->text, c.text) << c.language;
        advancedPanel.setActive(false);
    }
    // Whole seconds have no separator in any language.
    settings().language = "French";
    settings().pauseTime = 10;
    advancedPanel.setActive(true);
    // Writing the shortest number must not go so far as to cut the zero that belongs to 10.
    EXPECT_EQ(buttons.secondsDisplayText->text, "10s");
}

TEST_F(SettingsPanelsTest, LanguageChangeReachesLabelsOnlyWhenVisibleTextIsReset) {
    scene.createObject("LanguageHub").addComponent<LanguageHub>();
    // One step lets the hub start before any label asks it for a translation.
    player.step();
    engine::SceneObject& title = hiddenObject("Title");
    auto& label = title.addComponent<engine::Label>("");
    // The key is set while the title is hidden, so that the first showing already finds the text
    // for it.
    title.addComponent<TranslatorScript>().plaintextKey = "PageLost";
    title.setActive(true);
    EXPECT_EQ(label.text, "Page Lost");

    buttons.SetAppLanguage("Chinese");
    EXPECT_EQ(settings().language, "Chinese");
    EXPECT_EQ(LanguageHub::appLanguage, "Chinese");
    // The new language is in force, but a label already on screen keeps its old text until
    // ResetVisibleText() runs.
    EXPECT_EQ(label.text, "Page Lost");
    buttons.ResetVisibleText();
    EXPECT_EQ(label.text, "页面丢失");
}

TEST_F(SettingsPanelsTest, OwnershipQuestionOpensAtStartUntilConfirmedAndTheConfirmationIsSavedAtOnce) {
    engine::SceneObject& question = hiddenObject("DoYouHaveACopy");
    buttons.doYouHaveACopyMenu = &question;
    // The question opens in the first frame after the start, because no copy of the book has been
    // confirmed yet.
    player.step();
    EXPECT_TRUE(question.activeSelf());
    // Asking alone writes nothing, so the file read below can only come from the confirmation.
    EXPECT_FALSE(engine::FileAccess::exists(data.file("settings.json")));
    // After this call the saved hasBook is true, which is the state in which the question has been
    // answered.
    buttons.ClearHasBookFlag();
    EXPECT_TRUE(SettingsFile::read(data.file("settings.json"), player.engine().log())->hasBook);
}

}  // namespace
