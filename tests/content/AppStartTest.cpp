/*
 * Runs the app's own registered scenes in a headless player, from the loading scene into the main
 * scene, and checks how the parts are wired together there: settings, mixer, page targets,
 * countdown, music and sound effects. A scripted tracker takes the place of image recognition; a
 * test tells it which page is found or lost, and the effect shows once frames have run. Each test
 * calls start() before it looks anything up, and a stored settings.json has to be written before
 * that call, because it is loaded during the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/ApplicationPauseHandler.h"
#include "app/SettingsManager.h"
#include "app/UIPageTargetBehavior.h"
#include "content/ContentScenes.h"
#include "content/PageTargets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/io/FileAccess.h"
#include "engine/render/Camera.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"

namespace {

// The real app started from its loading scene, in a fresh data folder.
class AppStartTest : public ::testing::Test {
protected:
    AppStartTest() {
        // The process id keeps test programs that run side by side apart. Tests within one process
        // share the name, so the folder is emptied before each of them.
        folder = std::filesystem::temp_directory_path() / ("muddle-content-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        player.engine().setPersistentDataPath(folder.string());
        auto source = std::make_unique<tracking::ScriptedTrackerSource>();
        // The tracker system takes ownership on the next line; this plain pointer is kept so that
        // the tests can go on scripting the source.
        script = source.get();
        player.engine().system<tracking::TrackerSystem>().setSource(std::move(source));
        content::registerAppScenes(player.engine().scenes());
    }
    ~AppStartTest() override { std::filesystem::remove_all(folder); }

    // Steps until the loading scene has been unloaded. The limit of 100 frames turns a start that
    // hangs into a failed test instead of an endless loop.
    void start() {
        player.engine().scenes().loadNow(content::kLoadingSceneIndex);
        for (int frame = 0; frame < 100 && player.engine().scenes().sceneByBuildIndex(0); ++frame) player.step();
        ASSERT_EQ(player.engine().scenes().sceneByBuildIndex(0), nullptr) << "the loading scene never went";
    }
    engine::SceneObject& at(const std::string& path) {
        engine::SceneObject* object = player.engine().find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Goes through the SettingsManager in the loaded scenes, so it can be used only after start().
    engine::AudioMixer& mixer() { return *player.engine().findObjectOfType<SettingsManager>()->appAudioMixer; }

    std::filesystem::path folder;
    engine::HeadlessPlayer player;
    tracking::ScriptedTrackerSource* script = nullptr;
};

TEST_F(AppStartTest, AFirstStartEndsInTheMainSceneWithTheDefaults) {
    start();
    EXPECT_TRUE(SettingsManager::trackerFinishedInit);
    EXPECT_NE(player.engine().scenes().sceneByBuildIndex(content::kMainSceneIndex), nullptr);
    EXPECT_EQ(player.engine().time().targetFrameRate(), 35);
    EXPECT_EQ(mixer().getFloat("soundVolume"), 0);
    EXPECT_EQ(mixer().getFloat("musicVolume"), 0);
    EXPECT_EQ(SettingsManager::appSettings.language, "English");
    EXPECT_FALSE(SettingsManager::appSettings.hasBook);
    // Starting alone must not create the file, even though the defaults are in use by now.
    EXPECT_FALSE(engine::FileAccess::exists(folder.string() + "/settings.json"));
    EXPECT_NE(engine::Camera::main(player.engine()), nullptr);
    EXPECT_EQ(engine::Camera::main(player.engine())->object().name(), "ARCamera");
}

TEST_F(AppStartTest, StoredVolumesReachTheMixerByTheSilenceRule) {
    // Written before start(), or the load would miss it. The two values lie on either side of the
    // rule's limit: -30 becomes -80 and -29.5 stays as it is.
    engine::FileAccess::writeAll(folder.string() + "/settings.json", R"({"soundVolume": -30, "musicVolume": -29.5})");
    start();
    EXPECT_EQ(mixer().getFloat("soundVolume"), -80);
    EXPECT_EQ(mixer().getFloat("musicVolume"), -29.5f);
}

TEST_F(AppStartTest, EveryPageTargetHangsUnderMasterWithItsHiddenSceneFirst) {
    start();
    engine::SceneObject* master = player.engine().findWithTag("Master");
    ASSERT_NE(master, nullptr);
    // The children must match pageTargetNames() in number and order, which lets the loop compare
    // them by index.
    ASSERT_EQ(master->childCount(), content::pageTargetNames().size());
    for (std::size_t i = 0; i < master->childCount(); ++i) {
        engine::SceneObject& page = master->child(i);
        EXPECT_EQ(page.name(), content::pageTargetNames()[i]);
        ASSERT_GT(page.childCount(), 0u) << page.name();
        // Child 0 is the page's scene. It has to start hidden, or its content would show before
        // the page was ever found.
        EXPECT_FALSE(page.child(0).activeSelf()) << page.name();
        auto* behaviour = page.getComponent<UIPageTargetBehavior>();
        ASSERT_NE(behaviour, nullptr) << page.name();
        EXPECT_TRUE(behaviour->mTrackableBehaviour) << page.name();
        EXPECT_TRUE(behaviour->pauseHandler) << page.name();
        // Each page refers to as many scenes as there are pages, itself included.
        EXPECT_EQ(behaviour->sceneMasters.size(), master->childCount());
        // The two go together: a game page must have a pause menu, and any other page must not.
        EXPECT_EQ(behaviour->isGame, static_cast<bool>(behaviour->pauseMenu)) << page.name();
    }
    EXPECT_TRUE(at("Master/Page09").getComponent<UIPageTargetBehavior>()->isGame);
    const auto* handler = player.engine().findObjectOfType<ApplicationPauseHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->buttonFunctions);
    EXPECT_EQ(handler->scanLossBanner.get(), &at("Menus/ScanLossBanner"));
}

TEST_F(AppStartTest, TheCountdownGraphicRunsOnUnscaledTimeOverThePauseTime) {
    start();
    script->find("Page05");
    player.step();
    script->lose("Page05");
    player.step();
    // Losing the page has stopped scaled time, so any movement of the bar from here on must come
    // from unscaled time.
    ASSERT_EQ(player.engine().time().timeScale(), 0);
    auto* animator = at("Menus/ScanLossBanner/Countdown").getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The speed is one divided by the pause time: 1 / 2.5 = 0.4. The 1.25 seconds below therefore
    // move the animation on by 1.25 × 0.4 = 0.5.
    EXPECT_FLOAT_EQ(animator->speed, 0.4f);
    player.runSeconds(1.25);  // half of 2.5 s: the bar has shrunk to about half
    EXPECT_NEAR(at("Menus/ScanLossBanner/Countdown").transform().localScale().x, 0.5f, 0.05f);
}

// The music as the app wires it: main songs from the start, gameplay songs on a game page (which
// stops time), find-it songs on a hunt page, and the main songs again on a page without music.
TEST_F(AppStartTest, EachKindOfPageBringsItsOwnMusicThroughTheMusicGroup) {
    start();
    // The order of the components on the object decides which is which: main, game, then find-it
    // music. Adding a source in between would shift the indices below.
    const auto sources = at("MainAudioManager").getComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    const engine::AudioSource& mainMusic = *sources[0];
    const engine::AudioSource& gameMusic = *sources[1];
    const engine::AudioSource& findItMusic = *sources[2];
    for (const engine::AudioSource* source : sources) {
        // Without this flag the music would fall silent whenever the audio listener is paused.
        EXPECT_TRUE(source->ignoreListenerPause);
        EXPECT_EQ(source->outputAudioMixerGroup, mixer().findGroup("Music"));
    }
    player.runSeconds(8);
    EXPECT_TRUE(mainMusic.isPlaying());
    EXPECT_GT(mainMusic.volume(), 0.99f);

    // The page shown before is not reported lost first; finding the next one is enough to move on.
    // Eight seconds leave time for the cross-fade to finish before the volumes are read.
    const auto show = [&](const char* page) {
        script->find(page);
        player.runSeconds(8);
    };
    show("Page13");
    // Time stands still here, yet the game music must reach full volume, so the fade cannot depend
    // on scaled time.
    EXPECT_EQ(player.engine().time().timeScale(), 0) << "the zombie page waits in its start menu";
    EXPECT_TRUE(gameMusic.isPlaying());
    EXPECT_GT(gameMusic.volume(), 0.99f);
    EXPECT_LT(mainMusic.volume(), 0.01f);
    show("Page19");
    EXPECT_TRUE(findItMusic.isPlaying());
    EXPECT_GT(findItMusic.volume(), 0.99f);
    EXPECT_LT(gameMusic.volume(), 0.01f);
    show("FrontCover");
    EXPECT_GT(mainMusic.volume(), 0.99f);
    // The find-it music must have stopped altogether, not just faded to a low volume.
    EXPECT_FALSE(findItMusic.isPlaying());
}

TEST_F(AppStartTest, EverySoundPlaysThroughAMixerGroupOnEveryPage) {
    start();
    // The music sources are collected once and left out by identity below, since they belong to
    // the music group; any other source has to use the sound effects group.
    const auto music = at("MainAudioManager").getComponents<engine::AudioSource>();
    const auto effects = mixer().findGroup("SoundEffects");
    const auto pathOf = [](const engine::SceneObject& object) {
        std::string path = object.name();
        for (const engine::SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
        return path;
    };
    const auto checkEverySource = [&](const std::string& when) {
        // Looks through the whole engine and not just the current page, so sources that earlier
        // pages left behind are checked again in each round.
        for (const engine::AudioSource* source : player.engine().findObjectsOfType<engine::AudioSource>(true)) {
            const bool isMusic = std::find(music.begin(), music.end(), source) != music.end();
            if (isMusic) continue;
            EXPECT_TRUE(source->outputAudioMixerGroup == effects)
                << when << ": " << pathOf(source->object()) << " plays outside the sound effects group";
        }
    };
    checkEverySource("after start");
    for (const std::string& page : content::pageTargetNames()) {
        script->find(page);
        // Long enough for a page's spawners to have let out what they spawn.
        player.runSeconds(4);
        checkEverySource("on " + page);
    }
}

}  // namespace
