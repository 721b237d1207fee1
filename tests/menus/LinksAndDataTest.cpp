/*
 * Checks what the menu buttons do outside their own panels: links handed to the platform, menu
 * sounds, the trophy tier, and deletion of stored data. The tests call the button functions
 * directly and read the result from platform().openedLinks, the files in the data folder, the
 * settings and the log. For the full deletion, DeleteAllDataTest also builds the games'
 * controllers and the achievements manager that DeleteAllData() reaches through
 * buttons.achievementsManager. Settings and achievement data are shared state, so each test sets
 * the values it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/JsonRecord.h"
#include "matchit/MatchItGameManager.h"
#include "menus/UISettingsLoadAdvanced.h"
#include "partypopper/GameManagePie.h"
#include "platformer/RanchGameControllerScript.h"
#include "progress/AchievementsManager.h"
#include "stickers/StickerGameScript.h"
#include "tests/menus/MenusFixture.h"
#include "zombies/ZombieGameManager.h"

namespace {

class LinksAndDataTest : public MenusFixture {};

TEST_F(LinksAndDataTest, SupportMailEscapesSpacesAsPercentTwentyAndNamesTheDevice) {
    // The device details have to be set before the mail is opened, since they are written into its
    // body.
    platform().model = "Pixel 9 Pro";
    platform().system = "Android OS 15 / API-35";
    menus.setActive(true);
    buttons.OpenSupportEmail();
    ASSERT_EQ(platform().openedLinks.size(), 1u);
    const std::string& link = platform().openedLinks[0];
    // rfind() with position 0 matches only at the start, so this is a prefix check and whatever
    // follows the last underscores is left open.
    EXPECT_EQ(link.rfind("mailto:" + std::string(AppLinks::kSupportAddress) +
                             "?subject=The%20Wondrous%20Muddle%20Feedback&body=Please%20provide%20your%"
                             "20feedback%20here%3A%0A%0A%0A%0A__________%0A%0AModel%3A%20Pixel%209%20Pro%0A%"
                             "0AOS%3A%20Android%20OS%2015%20%2F%20API-35%0A%0A__________",
                         0),
              0u)
        << link;
    EXPECT_EQ(link.find('+'), std::string::npos);
    // A space becomes %20 while a real plus becomes %2B, so no bare plus can appear in a link and
    // be taken for a space.
    EXPECT_EQ(UIButtonFunctions::EscapeURLString("a b+c"), "a%20b%2Bc");
}

TEST_F(LinksAndDataTest, StoreLinksAreKeptUntilAnotherIsChosen) {
    menus.setActive(true);
    EXPECT_EQ(buttons.URLToVisit, AppLinks::kBookStorePage);
    buttons.SetB1AppStoreURL();
    buttons.OpenURLToVisit();
    buttons.SetB3AppStoreURL();
    // Opening a link does not use it up: the next call, with no new choice in between, opens the
    // same page again.
    buttons.OpenURLToVisit();
    buttons.OpenURLToVisit();
    buttons.SetURLToVisit("https://www.example.com/a");
    buttons.OpenURLToVisit();
    EXPECT_EQ(platform().openedLinks,
              (std::vector<std::string>{
                  "market://details?id=com.HaleStudio.Test", "market://details?id=com.HaleStudio.ZudadodUruv",
                  "market://details?id=com.HaleStudio.ZudadodUruv", "https://www.example.com/a"}));
}

TEST_F(LinksAndDataTest, MenuSoundsPlayFromTheStartThroughTheListenerPause) {
    // The source is added before the menus become active, and the buttons are then expected to
    // have picked it up as their player.
    auto& source = menus.addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    for (int i = 0; i < 3; ++i)
        buttons.uISounds.push_back(engine::AudioClip::silent("Click" + std::to_string(i), 1));
    menus.setActive(true);
    EXPECT_EQ(buttons.uIAudioPlayer.get(), &source);
    EXPECT_TRUE(source.ignoreListenerPause);
    buttons.PlaySound(1);
    // Lets sound 1 move on, so that a time of 0 after the next call proves a restart and not just
    // a change of clip.
    player.step(5);
    buttons.PlaySound(2);
    EXPECT_EQ(source.clip, buttons.uISounds[2]);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0);
    buttons.PlaySound(7);  // no such sound: the one playing goes on
    EXPECT_EQ(source.clip, buttons.uISounds[2]);
    EXPECT_TRUE(warned("No menu sound 7"));
}

TEST_F(LinksAndDataTest, TierChoiceIsStoredAtOnceAndOnlyForTheThreeTiers) {
    // The save location is static and is pointed at the test's folder before anything is stored.
    AchievementsManager::saveDataLocation = data.file("achievements.json");
    menus.setActive(true);
    buttons.SetTrophyTier(2);
    EXPECT_NE(fileText("achievements.json").find("\"currentTrophyTier\":2"), std::string::npos);
    // The valid tiers are 0 to 2, so 3 is refused and the stored 2 stays.
    buttons.SetTrophyTier(3);
    EXPECT_EQ(AchievementsManager::achievementSaveData.currentTrophyTier, 2);
}

TEST_F(LinksAndDataTest, DeletingOneFileTouchesOnlyThatFileOfTheDataFolder) {
    menus.setActive(true);
    data.write("pieSaveData.json", "{}");
    // This file is a sibling of the data folder. With the folder at /tmp/x it is
    // /tmp/x-outside.json, and the request "/../x-outside.json" below would reach it if the path
    // were simply joined.
    const std::string outside = data.path() + "-outside.json";
    engine::FileAccess::writeAll(outside, "{}");
    buttons.DeleteSpecificData("/pieSaveData.json");
    buttons.DeleteSpecificData("/missing.json");
    buttons.DeleteSpecificData("/../" + std::filesystem::path(outside).filename().string());
    EXPECT_FALSE(engine::FileAccess::exists(data.file("pieSaveData.json")));
    EXPECT_TRUE(engine::FileAccess::exists(outside));
    // It lies outside the data folder, so the test removes it itself.
    engine::FileAccess::remove(outside);
}

// The games' controllers as the main scene has them: on hidden pages, never woken.
class DeleteAllDataTest : public MenusFixture {
protected:
    template <class Controller>
    Controller& controllerOnHiddenPage(const std::string& name) {
        engine::SceneObject& page = scene.createObject(name);
        // The page is hidden before the controller is added; on an active page the controller
        // would be woken, which the main scene does not do.
        page.setActive(false);
        return page.addComponent<Controller>();
    }

    void startWithEverySource() {
        engine::SceneObject& managerObject = scene.createObject("AchievementsManager");
        managerObject.setActive(false);
        auto& manager = managerObject.addComponent<AchievementsManager>();
        manager.stickerSaveSource = &controllerOnHiddenPage<StickerGameScript>("StickerPage");
        manager.matchItSaveSource = &controllerOnHiddenPage<MatchItGameManager>("Page09");
        manager.ranchSaveSource = &controllerOnHiddenPage<RanchGameControllerScript>("Page15");
        manager.pieSaveSource = &controllerOnHiddenPage<GameManagePie>("Page11");
        manager.zombieSaveSource = &controllerOnHiddenPage<ZombieGameManager>("Page13");
        // Activated last, so that the manager wakes with all five save sources in place. The
        // controllers' own pages stay hidden throughout.
        managerObject.setActive(true);
        buttons.achievementsManager = &manager;
    }

    // What every file holds on a first start, before anything is played.
    std::map<std::string, std::string> freshFiles() const {
        std::map<std::string, std::string> files;
        for (const char* name : {"stickerSaveData.json", "matchItSaveData.json", "ranchSaveData.json",
                                 "pieSaveData.json", "pumpkinZombiesSaveData.json", "achievements.json"})
            files[name] = fileText(name);
        return files;
    }
};

TEST_F(DeleteAllDataTest, LeavesFreshFilesResetsThePauseOptionsAndKeepsLanguageAndVolumes) {
    startWithEverySource();
    menus.setActive(true);
    // Taken after the menus have started and before anything is changed; the deletion has to bring
    // back exactly these texts.
    const std::map<std::string, std::string> fresh = freshFiles();
    for (const auto& [name, text] : fresh) EXPECT_NE(text, "<no file>") << name;

    data.write("pieSaveData.json", "{\"highScore\":41}");
    data.write("pumpkinZombiesSaveData.json", "{\"bestTime\":12.5}");
    data.write("stickerSaveData.json", "{\"stickers\":[]}");
    AchievementsManager::achievementSaveData.currentTrophyTier = 2;
    AchievementsManager::Save();
    data.write("settings.json", "{}");
    settings() = Settings("Dutch", -12, -20);
    // Each pause option and the book flag is given a value other than its default, so a reset that
    // skipped one would show.
    settings().hasBook = true;
    settings().pausePageAlways = false;
    settings().pauseGamesOnly = false;
    settings().pauseTime = 6;

    engine::SceneObject& panel = scene.createObject("Advanced");
    panel.setActive(false);
    auto& advanced = panel.addComponent<UISettingsLoadAdvanced>();
    advanced.uIButtonController = &buttons;
    buttons.uIAdvancedSettingsLoader = &advanced;
    // The panel stays open during the deletion, so its switches and label have to follow the reset
    // settings at once.
    panel.setActive(true);
    EXPECT_FALSE(switchOn(buttons.pausePageSwitch.get()));

    buttons.DeleteAllData();

    EXPECT_EQ(freshFiles(), fresh);
    EXPECT_FALSE(warned("save source found"));
    EXPECT_EQ(AchievementsManager::achievementSaveData.currentTrophyTier, 0);
    EXPECT_EQ(fileText("settings.json"), "{}");  // written when a panel closes, not here
    EXPECT_EQ(settings().language, "Dutch");
    EXPECT_FLOAT_EQ(settings().soundVolume, -12);
    EXPECT_FLOAT_EQ(settings().musicVolume, -20);
    EXPECT_FALSE(settings().hasBook);
    EXPECT_TRUE(settings().pausePageAlways);
    EXPECT_TRUE(settings().pauseGamesOnly);
    EXPECT_FLOAT_EQ(settings().pauseTime, 2.5f);
    EXPECT_TRUE(switchOn(buttons.pausePageSwitch.get()));
    EXPECT_TRUE(switchOn(buttons.pauseGamesSwitch.get()));
    // Pausing on every page is on again by default, and that greys out the choice for games only.
    EXPECT_FALSE(switchInteractable(buttons.pauseGamesSwitch.get()));
    EXPECT_EQ(buttons.secondsDisplayText->text, "2,5s");  // Dutch writes a decimal comma
}

// The copies the app kept of damaged files are the family's data too; anything else in the
// folder is not the app's to delete.
TEST_F(DeleteAllDataTest, TakesTheKeptCopiesOfDamagedFilesAndNothingElse) {
    startWithEverySource();
    menus.setActive(true);
    // Each name is one of the app's own files, then .unreadable- or .repaired-, then a date and
    // time of digits with a T between, and for a second copy a number such as -2.
    const char* const kept[] = {
        "achievements.json.unreadable-20270103T134501",   "achievements.json.unreadable-20270103T134501-2",
        "pieSaveData.json.repaired-20270104T090000",      "stickerSaveData.json.unreadable-20270105T101010",
        "matchItSaveData.json.repaired-20270105T101010",  "ranchSaveData.json.unreadable-20270105T101010",
        "pumpkinZombiesSaveData.json.repaired-20270105T101010", "settings.json.repaired-20270106T120000",
    };
    // Each of these misses the pattern in one way: no mark at all, another ending, a word for the
    // time, a letter for the copy number, dashes in the date, or a file the app does not write.
    const char* const others[] = {
        "notes.txt",
        "settings.json.bak",
        "achievements.json.unreadable-mine",
        "achievements.json.unreadable-20270103T134501-x",
        "achievements.json.unreadable-2027-01-03",
        "photo.json.unreadable-20270103T134501",
    };
    for (const char* name : kept) data.write(name, "{ cut short");
    for (const char* name : others) data.write(name, "the family's own");
    // A folder that once stood in a record's place stays, whatever it holds.
    const std::string folder = data.file("ranchSaveData.json.unreadable-20270102T000000");
    // The name fits the pattern in full, so only its being a directory keeps it from deletion.
    std::filesystem::create_directories(folder + "/inside");
    data.write("settings.json", R"({"language":"Dutch"})");

    buttons.DeleteAllData();

    for (const char* name : kept) EXPECT_FALSE(std::filesystem::exists(data.file(name))) << name;
    for (const char* name : others) EXPECT_EQ(fileText(name), "the family's own") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
    // The kept copy of the settings goes, but the settings file itself stays as it was.
    EXPECT_EQ(fileText("settings.json"), R"({"language":"Dutch"})");
    EXPECT_FALSE(warned("kept copy"));
}

TEST_F(DeleteAllDataTest, MissingReferencesAreLoggedAndTheRestGoesOn) {
    // startWithEverySource() is left out on purpose, so no achievements manager is set and every
    // source lookup fails.
    menus.setActive(true);
    data.write("pieSaveData.json", "{\"highScore\":41}");
    settings().pauseTime = 6;
    buttons.DeleteAllData();
    for (const char* warning :
         {"No Sticker save source found", "No Divaz-Iz save source found", "No Ranch save source found",
          "No Pie save source found", "No Zombie save source found", "No Achievements save source found"})
        EXPECT_TRUE(warned(warning)) << warning;
    // With no source to write a fresh record the file is simply gone, unlike in the full reset
    // above.
    EXPECT_FALSE(engine::FileAccess::exists(data.file("pieSaveData.json")));
    EXPECT_FALSE(engine::FileAccess::exists(data.file("achievements.json")));
    EXPECT_FLOAT_EQ(settings().pauseTime, 2.5f);
}

}  // namespace
