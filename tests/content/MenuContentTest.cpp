/*
 * Starts the app in a fresh data folder and checks the menu canvas as built: its links, its
 * translations and how its captions fit. The fixture steps until the scene with build index 0 is
 * gone, then keeps the Menus object and its UIButtonFunctions for the tests. The first two tests
 * read the objects as they stand, hidden windows included. The last opens the main menu, switches
 * through the languages, and lays out the captions again from what the scene collector would draw.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <variant>
#include <vector>
#include <string>

#include "app/SettingsManager.h"
#include "content/ContentScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/DrawList.h"
#include "engine/frontend/FontLibrary.h"
#include "engine/frontend/GlyphAtlas.h"
#include "engine/frontend/SceneCollector.h"
#include "engine/frontend/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "localization/LanguageHub.h"
#include "localization/TranslatorScript.h"
#include "menus/UIButtonFunctions.h"

namespace {

// The real app's menu canvas, started in a fresh data folder.
class MenuContentTest : public ::testing::Test {
protected:
    // The data path has to be set before the scenes load, or the start would not count as a first
    // one, which a test below relies on.
    MenuContentTest() {
        folder = std::filesystem::temp_directory_path() / ("muddle-menu-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        player.engine().setPersistentDataPath(folder.string());
        content::registerAppScenes(player.engine().scenes());
        player.engine().scenes().loadNow(content::kLoadingSceneIndex);
        // Waits for the scene with build index 0 to go, for at most 100 frames, because the menus
        // are looked up right after.
        for (int frame = 0; frame < 100 && player.engine().scenes().sceneByBuildIndex(0); ++frame)
            player.step();
        menus = player.engine().find("Menus");
        buttons = menus->getComponent<UIButtonFunctions>();
    }
    ~MenuContentTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    engine::HeadlessPlayer player;
    engine::SceneObject* menus = nullptr;
    UIButtonFunctions* buttons = nullptr;
};

TEST_F(MenuContentTest, TheMenuActionsReachEveryPartOfTheirPanels) {
    ASSERT_NE(buttons, nullptr);
    // The && stops at a missing reference, so a broken link fails the check and is not
    // dereferenced.
    EXPECT_TRUE(buttons->doYouHaveACopyMenu && buttons->doYouHaveACopyMenu->activeSelf());  // a first start
    EXPECT_TRUE(buttons->uIAdvancedSettingsLoader);
    EXPECT_TRUE(buttons->uIAudioPlayer && buttons->uIAudioPlayer->ignoreListenerPause);
    // The constant serves as an index into the sounds, so the list must be longer than its value:
    // an index of 4 needs at least five entries.
    EXPECT_GT(buttons->uISounds.size(), std::size_t(UIButtonFunctions::kGateFailedSound));
    EXPECT_EQ(buttons->appAudioMixer, player.engine().findObjectOfType<SettingsManager>()->appAudioMixer);
    EXPECT_TRUE(buttons->soundVolumeSlider && buttons->musicVolumeSlider && buttons->secondsSlider);
    EXPECT_TRUE(buttons->pausePageSwitch && buttons->pauseGamesSwitch && buttons->secondsDisplayText);
    EXPECT_TRUE(buttons->messageWindow && buttons->messageWindowTranslator);
    EXPECT_TRUE(buttons->achievementsManager);
    // Buttons in closed windows are included. One with no click action would look normal and do
    // nothing when pressed.
    for (const engine::Button* button : menus->getComponentsInChildren<engine::Button>(true))
        EXPECT_FALSE(button->onClick.empty()) << button->object().name();
}

TEST_F(MenuContentTest, EveryMenuTextHasAnEntryInEveryLanguage) {
    const auto translators = menus->getComponentsInChildren<TranslatorScript>(true);
    // Without a lower limit, the loops below would pass with nothing to check if the search came
    // back empty.
    EXPECT_GT(translators.size(), 50u);  // every window was reached
    for (const auto& [language, table] : LanguageHub::languages)
        for (const TranslatorScript* translator : translators)
            EXPECT_NE(table->find(translator->plaintextKey), nullptr)
                << language << ": " << translator->object().name() << " \"" << translator->plaintextKey
                << "\"";
}

// The main menu's entries are one word or two: in every language each caption must stay on
// one line of its button, as drawn.
TEST_F(MenuContentTest, MainMenuCaptionsStayOnOneLineInEveryLanguage) {
    engine::SceneObject* mainMenu = player.engine().find("Menus/MainMenu");
    ASSERT_NE(mainMenu, nullptr);
    // The menu must be open before the loop, since the label search below takes in active objects
    // only and a closed menu is not drawn.
    buttons->OpenMenu(*mainMenu);
    const engine::FontLibrary fonts;
    for (const auto& [language, table] : LanguageHub::languages) {
        SCOPED_TRACE(language);
        // Setting the language is not enough: the visible texts are then refreshed and a frame is
        // stepped before any label is read.
        LanguageHub::appLanguage = language;
        buttons->ResetVisibleText();
        player.step();
        std::vector<std::string> captions;
        for (const engine::Label* label : mainMenu->getComponentsInChildren<engine::Label>())
            captions.push_back(label->text);
        engine::DrawList list;
        engine::SceneCollector().collect(player.engine(), list);
        engine::GlyphAtlas atlas;
        int checked = 0;
        // The list holds the whole interface, not just this menu, and entries other than labels
        // too. Captions are picked out by their text.
        for (const engine::UiDraw& item : list.ui) {
            const auto* label = std::get_if<engine::UiLabelDraw>(&item);
            if (!label || std::find(captions.begin(), captions.end(), label->text) == captions.end()) continue;
            ++checked;
            // The layout gets the rectangle and style of the drawn label, with the font size
            // rounded to whole pixels: 31.6 becomes 32.
            const engine::TextBlock block =
                engine::TextLayout::layout(label->text, label->style, label->rect.width, label->rect.height,
                                           static_cast<int>(std::lround(label->style.fontSize)), fonts, atlas);
            EXPECT_EQ(block.lineCount, 1) << label->text;
        }
        // Each caption must have been found once among the draws. Otherwise one that was never
        // drawn would pass unmeasured.
        EXPECT_EQ(checked, static_cast<int>(captions.size()));
    }
}

}  // namespace
