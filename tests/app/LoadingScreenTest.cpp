/*
 * Runs the loading screen on a headless engine and checks the progress bar, the handover to the
 * main scene, the texts of the stored language and the menu toggle. The scene tests register the
 * loading scene as 0 and a main scene as 1, then advance frame by frame, so an expectation belongs
 * to one exact step. Results are read from outside, through the slider, the labels, the scene list
 * and the static flag SettingsManager::trackerFinishedInit.
 */
#include <gtest/gtest.h>

#include "app/LoadingScreenScript.h"
#include "app/LoadingScreenTranslatorScript.h"
#include "app/MenusOnOffScript.h"
#include "app/SettingsManager.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "text/ArabicShaper.h"
#include "tests/app/TempDataFolder.h"

namespace {

// Counts wakes in a static, so a test can tell when the main scene really activates without
// holding a pointer into it.
class WakeProbe : public engine::Component {
public:
    static inline int woken = 0;
    void onWake() override { ++woken; }
};

// The expected values fit progress / 0.9, capped at 0.99, with the bar at 0.174 + 0.826 times that
// fraction. Progress 0.4464 gives 0.496, so the bar stands at 0.5837 and the label rounds to 50%;
// at 0.9 the cap gives 0.99174 and 99%.
TEST(LoadingBar, ProgressMapsToBarAndRoundedPercentage) {
    const struct {
        float progress;
        float bar;
        const char* label;
    } cases[] = {
        {0, 0.174f, "0%"},        {0.45f, 0.587f, "50%"},  {0.9f, 0.99174f, "99%"},
        {1, 0.99174f, "99%"},     {0.4464f, 0.5837f, "50%"},  // 49.6 rounds up, it is not cut
        {0.4451f, 0.5825f, "49%"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LoadingScreenScript::BarValueFor(c.progress), c.bar, 1e-3) << c.progress;
        EXPECT_EQ(LoadingScreenScript::PercentageFor(c.progress), c.label) << c.progress;
    }
}

class LoadingSceneTest : public ::testing::Test {
protected:
    LoadingSceneTest() {
        // The counter is static and outlives a test, so it goes back to zero before a scene can
        // wake the probe.
        WakeProbe::woken = 0;
        player.engine().setPersistentDataPath(data.path());
        auto& scenes = player.engine().scenes();
        scenes.setLoadFrames(2);  // progress 0.45, then 0.9
        // The builder runs when loadNow loads scene 0 and fills the fixture's pointers, so they
        // are set before a test body starts.
        scenes.registerScene(0, "Loading", [this](engine::Scene& s) {
            camera = &s.createObject("Camera");
            engine::SceneObject& canvas = s.createObject("Canvas");
            slider = &canvas.createChild("Bar").addComponent<engine::Slider>();
            percentage = &canvas.createChild("Percentage").addComponent<engine::Label>();
            auto& loader = s.createObject("Loader").addComponent<LoadingScreenScript>();
            loader.bSCamera = camera;
            loader.slider = slider;
            loader.text = percentage;
        });
        scenes.registerScene(1, "Main", [](engine::Scene& s) { s.createObject("Probe").addComponent<WakeProbe>(); });
        scenes.loadNow(0);
    }

    // Declared before the player, so the folder object is destroyed after the engine that uses its
    // path.
    TempDataFolder data;
    engine::HeadlessPlayer player;
    // Raw pointers into the loading scene. The camera is gone after the first step and the other
    // two go with the scene, so a test must not read them after that.
    engine::SceneObject* camera = nullptr;
    engine::Slider* slider = nullptr;
    engine::Label* percentage = nullptr;
};

TEST_F(LoadingSceneTest, LoadsTheMainSceneBehindTheBarAndUnloadsItself) {
    EXPECT_EQ(player.engine().time().targetFrameRate(), 30);
    EXPECT_EQ(player.engine().time().vSyncCount(), 0);
    // The Ref turns false once the object is destroyed, which the raw pointer could not show.
    engine::Ref<engine::SceneObject> cameraRef(camera);

    player.step();  // the loader starts: first pass at progress 0
    EXPECT_FALSE(cameraRef);
    EXPECT_NEAR(slider->value(), 0.174f, 1e-6);
    EXPECT_EQ(percentage->text, "0%");

    // Progress 0.45 is half of 0.9, so the bar stands at 0.174 + 0.413.
    player.step();
    EXPECT_NEAR(slider->value(), 0.587f, 1e-6);
    EXPECT_EQ(percentage->text, "50%");
    EXPECT_EQ(WakeProbe::woken, 0);

    player.step();  // loaded: activation allowed now, the scene activates on the next frame
    EXPECT_NEAR(slider->value(), 0.99174f, 1e-6);
    EXPECT_EQ(percentage->text, "99%");
    EXPECT_EQ(WakeProbe::woken, 0);
    EXPECT_FALSE(SettingsManager::trackerFinishedInit);

    // Activation wakes the probe once, raises the flag and unloads scene 0, all within this step.
    // The slider and label must not be touched from here on.
    player.step();
    EXPECT_EQ(WakeProbe::woken, 1);
    EXPECT_TRUE(SettingsManager::trackerFinishedInit);
    EXPECT_EQ(player.engine().scenes().sceneByBuildIndex(0), nullptr);
    EXPECT_NE(player.engine().scenes().sceneByBuildIndex(1), nullptr);
}

TEST_F(LoadingSceneTest, AnUnfinishedLoadKeepsTheLoaderAndItsScene) {
    // A main scene that never finishes: the loader holds the bar and keeps its scene.
    player.engine().scenes().setLoadFrames(1000);
    // The new frame count still applies because the loader begins loading in its first step.
    // Twenty frames out of 1000 leave the bar close to its starting point.
    player.step(20);
    EXPECT_FALSE(SettingsManager::trackerFinishedInit);
    EXPECT_NE(player.engine().scenes().sceneByBuildIndex(0), nullptr);
    EXPECT_LT(slider->value(), 0.99174f);
}

class LoadingTextsTest : public ::testing::Test {
protected:
    struct Shown {
        std::string title, loading;
        float titleSize, loadingSize;
    };
    // Null means that no settings file is written. A call builds its own folder and engine, so no
    // language carries over from the case before.
    Shown show(const char* settingsText) {
        TempDataFolder data;
        if (settingsText) data.write("settings.json", settingsText);
        engine::HeadlessPlayer player;
        player.engine().setPersistentDataPath(data.path());
        engine::Scene& scene = player.createScene("Loading");
        auto& title = scene.createObject("Title").addComponent<engine::Label>();
        auto& loading = scene.createObject("LoadingText").addComponent<engine::Label>();
        engine::SceneObject& holder = scene.createObject("Translator");
        // Kept inactive until the labels are assigned, so the translator does not wake with an
        // empty list.
        holder.setActive(false);
        auto& translator = holder.addComponent<LoadingScreenTranslatorScript>();
        translator.texts = {&title, &loading};
        holder.setActive(true);
        player.step();
        // Returned as copies, because the labels die with the player at the end of this call.
        return {title.text, loading.text, title.fontSize, loading.fontSize};
    }
};

// A missing file, an unknown language and unreadable JSON all end in the English texts.
TEST_F(LoadingTextsTest, TheStoredLanguagePicksTheTexts) {
    const struct {
        const char* settings;
        const char* title;
        const char* loading;
    } cases[] = {
        {nullptr, "The Wondrous Muddle", "Loading..."},
        {R"({"language":"Spanish"})", "El Embrollo Maravilloso", "Cargando..."},
        {R"({"language":"Portuguese"})", "A Trapalhada Maravilhosa", "A carregar..."},
        {R"({"language":"Dutch"})", "De Wonderlijke Warboel", "Laden..."},
        {R"({"language":"French"})", "Le Merveilleux Fouillis", "Chargement..."},
        {R"({"language":"Chinese"})", "奇妙的混乱", "加载中……"},
        {R"({"language":"Klingon"})", "The Wondrous Muddle", "Loading..."},
        {"{ broken", "The Wondrous Muddle", "Loading..."},
    };
    for (const auto& c : cases) {
        const Shown shown = show(c.settings);
        EXPECT_EQ(shown.title, c.title) << (c.settings ? c.settings : "no file");
        EXPECT_EQ(shown.loading, c.loading) << (c.settings ? c.settings : "no file");
        EXPECT_EQ(shown.titleSize, 60);
        EXPECT_EQ(shown.loadingSize, 50);
    }
}

TEST_F(LoadingTextsTest, ArabicIsShapedBeforeItIsShown) {
    const Shown shown = show(R"({"language":"Arabic"})");
    EXPECT_EQ(shown.title, text::ArabicShaper::shape("الفوضى العجيبة"));
    EXPECT_EQ(shown.loading, text::ArabicShaper::shape("تحميل..."));
    // Guards the comparison above: if the shaper returned its input unchanged, that check alone
    // would still pass.
    EXPECT_NE(shown.title, "الفوضى العجيبة");
    // Joined presentation forms live in U+FE70..U+FEFF (UTF-8 EF B9..EF BB).
    EXPECT_NE(shown.loading.find("\xEF\xBB"), std::string::npos);
    EXPECT_EQ(shown.titleSize, 60);
    EXPECT_EQ(shown.loadingSize, 50);
}

TEST(MenusOnOff, FlipsTheMenuAndShowsTheNextFrameTime) {
    // The second argument is the frame length in seconds, the figure the label prints below.
    engine::HeadlessPlayer player(0, 0.034);
    engine::Scene& scene = player.createScene();
    engine::SceneObject& menu = scene.createObject("Menu");
    auto& display = scene.createObject("Time").addComponent<engine::Label>();
    auto& probe = scene.createObject("Probe").addComponent<MenusOnOffScript>();
    probe.menuParent = &menu;
    probe.timeDisplay = &display;
    // Checked before the first step, so the rate must already be set when the component wakes.
    EXPECT_EQ(player.engine().time().targetFrameRate(), 30);
    player.step();
    probe.OnOff();
    EXPECT_FALSE(menu.activeSelf());
    player.step();
    EXPECT_EQ(display.text, "Time to Load: 0.034");
    probe.OnOff();
    EXPECT_TRUE(menu.activeSelf());
}

}  // namespace
