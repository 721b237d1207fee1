/*
 * Checks how settings.json reaches the static SettingsManager::appSettings, and how the values go
 * on from there to the audio mixer and back to disk. The fixture points a headless engine at a
 * temporary data folder; a test writes the file, adds the component and reads the statics. On an
 * active object the file has been loaded by the time addComponent returns, while the mixer levels
 * follow only with the next frame, so the order of writing, adding and stepping matters. The
 * statics outlive a single manager, which is why some tests overwrite them before they load or
 * reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/SettingsManager.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/io/FileAccess.h"
#include "tests/app/TempDataFolder.h"

namespace {

class SettingsManagerTest : public ::testing::Test {
protected:
    // The path has to be set before a manager is added, because the manager loads its file from
    // there while it is being added.
    SettingsManagerTest() { player.engine().setPersistentDataPath(data.path()); }

    // Runs one frame after adding the component, so the work of the manager's first frame is done
    // as well as the load.
    SettingsManager& startManager() {
        auto& manager = player.createScene("Main").createObject("Settings").addComponent<SettingsManager>();
        player.step();
        return manager;
    }

    // Declared before the player, so it is built first and destroyed last: the constructor needs
    // its path, and it outlives the engine that was given that path.
    TempDataFolder data;
    engine::HeadlessPlayer player;
};

// Leaves out readPagesAloud; the first-start test sees that default in the saved text instead.
void expectDefaults(const Settings& s) {
    EXPECT_FALSE(s.hasBook);
    EXPECT_EQ(s.language, "English");
    EXPECT_EQ(s.soundVolume, 0);
    EXPECT_EQ(s.musicVolume, 0);
    EXPECT_TRUE(s.pausePageAlways);
    EXPECT_TRUE(s.pauseGamesOnly);
    EXPECT_FLOAT_EQ(s.pauseTime, 2.5f);
}

TEST_F(SettingsManagerTest, FirstStartUsesTheDefaultsAndWritesNothingUntilASave) {
    startManager();
    expectDefaults(SettingsManager::appSettings);
    EXPECT_EQ(SettingsManager::saveDataLocation, data.path() + "/settings.json");
    EXPECT_EQ(player.engine().time().targetFrameRate(), 35);
    EXPECT_EQ(player.engine().time().vSyncCount(), 0);
    // Ten more frames give a delayed write time to show itself; the file may appear only through
    // Save().
    player.step(10);
    EXPECT_FALSE(engine::FileAccess::exists(data.file("settings.json")));

    SettingsManager::Save();
    // Compares the whole text, which fixes the key order, the four-space indent, 0 written as 0.0
    // and the lack of a final newline. A missing file reads as "" and fails as a mismatch.
    EXPECT_EQ(engine::FileAccess::readAll(data.file("settings.json")).value_or(""),
              "{\n"
              "    \"hasBook\": false,\n"
              "    \"language\": \"English\",\n"
              "    \"soundVolume\": 0.0,\n"
              "    \"musicVolume\": 0.0,\n"
              "    \"pausePageAlways\": true,\n"
              "    \"pauseGamesOnly\": true,\n"
              "    \"pauseTime\": 2.5,\n"
              "    \"readPagesAloud\": false\n"
              "}");
}

TEST_F(SettingsManagerTest, AStoredFileIsLoadedAndSavedBackWhole) {
    // Every value here differs from its default, so a field the load skips cannot pass by chance.
    data.write("settings.json",
               R"({"hasBook":true,"language":"Dutch","soundVolume":-12.5,"musicVolume":-40,)"
               R"("pausePageAlways":false,"pauseGamesOnly":false,"pauseTime":4,"readPagesAloud":true})");
    startManager();
    const Settings& s = SettingsManager::appSettings;
    EXPECT_TRUE(s.hasBook);
    EXPECT_EQ(s.language, "Dutch");
    EXPECT_FLOAT_EQ(s.soundVolume, -12.5f);
    EXPECT_FLOAT_EQ(s.musicVolume, -40);
    EXPECT_FALSE(s.pausePageAlways);
    EXPECT_FALSE(s.pauseGamesOnly);
    EXPECT_FLOAT_EQ(s.pauseTime, 4);
    EXPECT_TRUE(s.readPagesAloud);

    // One field changes before the save; the unchanged keys read back below show that Save()
    // writes the whole record and not just the difference.
    SettingsManager::appSettings.pauseTime = 3;
    SettingsManager::Save();
    const auto json = engine::Json::parse(engine::FileAccess::readAll(data.file("settings.json")).value_or("{}"));
    EXPECT_EQ(json["language"], "Dutch");
    EXPECT_EQ(json["pauseTime"], 3.0);
    EXPECT_EQ(json["readPagesAloud"], true);
    EXPECT_EQ(json.size(), 8u);
}

TEST_F(SettingsManagerTest, ABrokenOrPartialFileFallsBackToTheDefaultsForWhatItLacks) {
    struct Case {
        const char* text;
        const char* language;
        float pauseTime;
    };
    // Each row holds the file's text and the language and pause time expected from it. The first
    // four rows contain no JSON object, so everything falls back; in the later ones each field
    // falls back by itself, as where pauseTime 4 survives beside an unknown language.
    const Case cases[] = {
        {"", "English", 2.5f},
        {"not json at all {", "English", 2.5f},
        {"[1, 2, 3]", "English", 2.5f},
        {"\"Dutch\"", "English", 2.5f},
        {R"({"language": "French"})", "French", 2.5f},
        {R"({"language": 5, "pauseTime": "long", "hasBook": "yes"})", "English", 2.5f},
        {R"({"pauseTime": 6, "unknownKey": [1]})", "English", 6},
        // names no table has: the rest of the file still counts
        {R"({"language": "english", "pauseTime": 4})", "English", 4},
        {R"({"language": "Klingon"})", "English", 2.5f},
        {R"({"language": ""})", "English", 2.5f},
        // a countdown outside the pause slider's 0.5 to 10 seconds takes the nearer end
        {R"({"pauseTime": 0})", "English", 0.5f},
        {R"({"pauseTime": -1})", "English", 0.5f},
        {R"({"pauseTime": 0.0001})", "English", 0.5f},
        {R"({"pauseTime": 1e30})", "English", 10},
        {R"({"pauseTime": 0.5})", "English", 0.5f},
        {R"({"pauseTime": 10})", "English", 10},
    };
    for (const Case& c : cases) {
        data.write("settings.json", c.text);
        // No row expects Chinese or -5, so a load that left the previous values in place would be
        // noticed.
        SettingsManager::appSettings = Settings("Chinese", -5, -5);
        // Adding a new manager in each round makes the load run again. No frame is stepped, since
        // the values must be there at once.
        auto& manager = player.createScene("Main").createObject("Settings").addComponent<SettingsManager>();
        (void)manager;
        EXPECT_EQ(SettingsManager::appSettings.language, c.language) << c.text;
        EXPECT_FLOAT_EQ(SettingsManager::appSettings.pauseTime, c.pauseTime) << c.text;
        EXPECT_EQ(SettingsManager::appSettings.soundVolume, 0) << c.text;
        EXPECT_FALSE(SettingsManager::appSettings.hasBook) << c.text;
        EXPECT_TRUE(SettingsManager::appSettings.pausePageAlways) << c.text;
    }
    // The log is searched after all rounds. It shows the number in the engine's own format, so
    // 1e30 from the file appears as 1E+30.
    EXPECT_TRUE(player.engine().log().contains("settings.json: unknown language \"Klingon\"; using English"));
    EXPECT_TRUE(player.engine().log().contains("settings.json: pauseTime -1 is outside 0.5 to 10 seconds; using 0.5"));
    EXPECT_TRUE(player.engine().log().contains("settings.json: pauseTime 1E+30 is outside 0.5 to 10 seconds; using 10"));
}

TEST_F(SettingsManagerTest, ResetKeepsOnlyLanguageVolumesAndReadingAloud) {
    SettingsManager::appSettings = Settings("Dutch", -3, -12);
    SettingsManager::appSettings.readPagesAloud = true;
    SettingsManager::appSettings.hasBook = true;
    SettingsManager::appSettings.pausePageAlways = false;
    SettingsManager::appSettings.pauseGamesOnly = false;
    SettingsManager::appSettings.pauseTime = 5;
    // No manager runs in this test, so the save path is set by hand. With a usable path in place,
    // the missing file at the end shows that a reset changes only memory until Save() is called.
    SettingsManager::saveDataLocation = data.file("settings.json");
    SettingsManager::ResetSettings();
    const Settings& s = SettingsManager::appSettings;
    EXPECT_EQ(s.language, "Dutch");
    EXPECT_FLOAT_EQ(s.soundVolume, -3);
    EXPECT_FLOAT_EQ(s.musicVolume, -12);
    EXPECT_TRUE(s.readPagesAloud);
    EXPECT_FALSE(s.hasBook);
    EXPECT_TRUE(s.pausePageAlways);
    EXPECT_TRUE(s.pauseGamesOnly);
    EXPECT_FLOAT_EQ(s.pauseTime, 2.5f);
    EXPECT_FALSE(engine::FileAccess::exists(data.file("settings.json")));
}

TEST(SettingsVolumeRule, ThirtyDecibelsDownAndBelowIsSilence) {
    const struct {
        float stored;
        float level;
    } cases[] = {{0, 0}, {-29.5f, -29.5f}, {-30, -80}, {-45, -80}, {-80, -80}};
    // The limit itself belongs to silence: -29.5 passes through unchanged, while -30 already
    // becomes -80.
    for (const auto& c : cases) EXPECT_EQ(SettingsManager::StartLevelFor(c.stored), c.level) << c.stored;
    // NaN compares false with every number, so a plain "stored <= -30" test would let it through
    // to the mixer; it has to end in silence too.
    EXPECT_EQ(SettingsManager::StartLevelFor(std::numeric_limits<float>::quiet_NaN()), -80);
}

TEST(SettingsStatics, ANewEngineStartsFromTheInitialValues) {
    {
        // The inner block ends this engine before the second is made. Statics live as long as the
        // process, so without a reset tied to the engine "Arabic" would carry over into the next
        // one.
        engine::HeadlessPlayer first;
        SettingsManager::appSettings.language = "Arabic";
        SettingsManager::trackerFinishedInit = true;
    }
    engine::HeadlessPlayer second;
    EXPECT_EQ(SettingsManager::appSettings.language, "English");
    EXPECT_FALSE(SettingsManager::trackerFinishedInit);
}

}  // namespace

#include "engine/audio/AudioMixer.h"

namespace {

TEST_F(SettingsManagerTest, TheStoredVolumesGoOnTheMixerAtStartByTheSilenceRule) {
    const struct {
        const char* settings;
        float sound;
        float music;
    } cases[] = {
        {nullptr, 0, 0},
        {R"({"soundVolume": -30, "musicVolume": -29.5})", -80, -29.5f},
        {R"({"soundVolume": -80, "musicVolume": -12})", -80, -12},
    };
    for (const auto& c : cases) {
        // The row without a file has to stay first: a settings.json written by one round is still
        // in the folder in the next.
        if (c.settings) data.write("settings.json", c.settings);
        auto mixer = engine::AudioMixer::create("Mixer", {{"Sound", "soundVolume"}, {"Music", "musicVolume"}});
        // 7 is a level no row expects, so reading it back shows that the manager has not yet
        // touched the mixer.
        mixer->setFloat("soundVolume", 7);
        mixer->setFloat("musicVolume", 7);
        engine::SceneObject& holder = player.createScene("Main").createObject("Settings");
        // Kept inactive while the component is added, so that the mixer is assigned before the
        // manager comes to life.
        holder.setActive(false);
        holder.addComponent<SettingsManager>().appAudioMixer = mixer;
        holder.setActive(true);
        EXPECT_EQ(mixer->getFloat("soundVolume"), 7) << "not before the start";
        player.step();
        EXPECT_EQ(mixer->getFloat("soundVolume"), c.sound) << (c.settings ? c.settings : "no file");
        EXPECT_EQ(mixer->getFloat("musicVolume"), c.music) << (c.settings ? c.settings : "no file");
        // The silence rule applies to the mixer only: with -30 stored the mixer gets -80, but
        // appSettings keeps -30, and a later save would write -30 again.
        if (c.settings) {  // the stored value itself is left as it was
            EXPECT_FLOAT_EQ(SettingsManager::appSettings.soundVolume,
                            engine::Json::parse(c.settings)["soundVolume"].get<float>());
        }
    }
}

}  // namespace
