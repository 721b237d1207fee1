/*
 * Follows the hub's static state through its stages: tables filled on waking, language taken from
 * SettingsManager on start, and everything back to its defaults with a new engine. Because the
 * state is static, tests read it through the class, and the settings have to be written before the
 * player steps. currentTable() ties the parts together by looking up appLanguage among the tables.
 */
#include "localization/LanguageHub.h"

#include <gtest/gtest.h>

#include "app/SettingsManager.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Log.h"

namespace {

class LanguageHubTest : public ::testing::Test {
protected:
    LanguageHub& addHub() { return scene.createObject("LanguageHub").addComponent<LanguageHub>(); }

    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene("Main");
};

TEST_F(LanguageHubTest, WakeFillsTheTablesAndStartTakesTheLanguageFromTheSettings) {
    SettingsManager::appSettings.language = "French";
    // Adding the component wakes it at once, while its start waits for the first step(). The
    // expectations in between therefore see filled tables with the language still at its default.
    addHub();
    // woken, not yet started
    EXPECT_EQ(LanguageHub::appLanguage, "English");
    EXPECT_FALSE(LanguageHub::isInitialized);
    ASSERT_EQ(LanguageHub::languages.size(), 7u);
    EXPECT_EQ(LanguageHub::languages.at("Arabic"), &LanguageHub::arabicLanguage);
    EXPECT_EQ(LanguageHub::frenchLanguage.size(), 151u);
    EXPECT_EQ(LanguageHub::currentTable(), &LanguageHub::englishLanguage);

    player.step();
    EXPECT_EQ(LanguageHub::appLanguage, "French");
    EXPECT_TRUE(LanguageHub::isInitialized);
    EXPECT_EQ(LanguageHub::currentTable(), &LanguageHub::frenchLanguage);
}

TEST_F(LanguageHubTest, ALanguageWithoutATableHasNoCurrentTable) {
    SettingsManager::appSettings.language = "Klingon";
    addHub();
    player.step();
    // The name is taken over as it is, and currentTable() gives null instead of falling back to
    // English, so a caller has to handle null.
    EXPECT_EQ(LanguageHub::appLanguage, "Klingon");
    EXPECT_EQ(LanguageHub::currentTable(), nullptr);
}

TEST_F(LanguageHubTest, ASecondHubLeavesTheTablesAsTheyAre) {
    addHub();
    addHub();
    EXPECT_EQ(LanguageHub::englishLanguage.size(), 151u);
    EXPECT_TRUE(player.engine().log().contains("A second LanguageHub woke", engine::LogLevel::Warning));
}

TEST(LanguageHubStatics, ANewEngineStartsFromTheInitialState) {
    {
        engine::HeadlessPlayer first;
        SettingsManager::appSettings.language = "Dutch";
        first.createScene().createObject("Hub").addComponent<LanguageHub>();
        first.step();
        ASSERT_TRUE(LanguageHub::isInitialized);
    }
    // The first player is gone by the end of the block above. The Dutch setting and the filled
    // tables it left in the statics must not show here.
    engine::HeadlessPlayer second;
    EXPECT_EQ(LanguageHub::appLanguage, "English");
    EXPECT_FALSE(LanguageHub::isInitialized);
    EXPECT_TRUE(LanguageHub::languages.empty());
    EXPECT_TRUE(LanguageHub::dutchLanguage.empty());
}

}  // namespace
