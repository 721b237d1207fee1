#include <gtest/gtest.h>

#include "app/SettingsManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/speech/Speech.h"
#include "engine/speech/ToneSynthesizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "localization/LanguageHub.h"
#include "readaloud/ReadAloudScript.h"
#include "tests/app/TempDataFolder.h"
#include "text/ArabicShaper.h"
#include "tools/AppLauncher.h"
#include "tracking/ScriptedTrackerSource.h"

namespace {

using engine::ToneSynthesizer;

// The app with the headless voice, whose word times are known: word i of page 3's line starts
// after the hums and pauses of the words before it.
class ReadAloudTest : public ::testing::Test {
protected:
    ReadAloudTest() : app(data.path(), 0) {
        app.open();
        EXPECT_TRUE(app.runUntilStarted());
        app.engine().system<engine::Speech>().setSynthesizer(std::make_unique<ToneSynthesizer>());
        app.engine().find("Menus/DoYouHaveACopyMenu")->setActive(false);
        reader = app.engine().find("ReadAloud")->getComponent<ReadAloudScript>();
        mixer = app.engine().find("SettingsManager")->getComponent<SettingsManager>()->appAudioMixer;
    }
    void tapButton() { app.engine().find("Menus/ReadAloudButton")->getComponent<engine::Button>()->onClick.invoke(); }
    // Runs frames until the voice has played `seconds` of the line since the tap.
    void playUntil(double seconds) {
        while (app.engine().time().unscaledTime() < tapped + seconds) app.player().step();
    }
    void tap() {
        tapButton();
        app.player().step();  // the first frame lights the first word and starts the sound
        tapped = app.engine().time().unscaledTime();
    }
    float music() const { return mixer->getFloat(SettingsManager::kMusicVolumeParameter).value_or(99); }

    TempDataFolder data;
    AppLauncher app;
    ReadAloudScript* reader = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;
    double tapped = 0;
};

double wordStart(const std::vector<std::size_t>& lengthsBefore) {
    double t = 0;
    for (std::size_t n : lengthsBefore) t += ToneSynthesizer::wordSeconds(n) + ToneSynthesizer::kPauseSeconds;
    return t;
}

TEST_F(ReadAloudTest, TheWordLitFollowsTheVoiceAndTheMusicDucksMeanwhile) {
    app.tracker().find("Page03");
    app.player().step(3);
    const float level = music();
    tap();
    // "Mira poked her hat, and the hat poked back.": words of 4, 5, 3, 4 ... code points
    const struct {
        double at;
        int word;
    } expected[] = {{0.05, 0}, {wordStart({4}) + 0.05, 1}, {wordStart({4, 5, 3}) + 0.05, 3}, {wordStart({4, 5, 3, 4, 3}) + 0.05, 5}};
    for (const auto& e : expected) {
        playUntil(e.at);
        SCOPED_TRACE(e.at);
        EXPECT_EQ(reader->litWord(), e.word);
        const engine::SceneObject* marks = app.engine().find("Master/Page03/StoryWords");
        for (std::size_t i = 0; i < marks->childCount(); ++i)
            EXPECT_EQ(marks->child(i).activeSelf(), static_cast<int>(i) == e.word) << i;
    }
    EXPECT_NEAR(music(), level - ReadAloudScript::kDuckDecibels, 0.01);
    // the line over, the marks go out and the music comes back up
    playUntil(wordStart({4, 5, 3, 4, 3, 3, 3, 5, 5}) + 0.1);
    EXPECT_FALSE(reader->isReading());
    EXPECT_EQ(reader->litWord(), -1);
    app.player().step(20);
    EXPECT_FLOAT_EQ(music(), level);
}

TEST_F(ReadAloudTest, ArabicIsReadWithItsCaptionLitFromTheRight) {
    LanguageHub::appLanguage = "Arabic";
    app.tracker().find("Page03");
    app.player().step(3);
    tap();
    const engine::SceneObject* caption = app.engine().find("Menus/ReadAloudCaption");
    ASSERT_TRUE(caption->activeInHierarchy());
    // "نكزت ميرا قبعتها، فنكزتها القبعة أيضًا."
    playUntil(wordStart({4}) + 0.05);
    EXPECT_EQ(caption->find("Lit")->getComponent<engine::Label>()->text, text::ArabicShaper::shape("نكزت ميرا"));
    EXPECT_EQ(caption->find("Before")->getComponent<engine::Label>()->text, text::ArabicShaper::shape("نكزت"));
    EXPECT_FALSE(app.engine().find("Master/Page03/StoryWords/Word01")->activeSelf());  // the paper prints English
    tapButton();  // a second tap stops it
    app.player().step();
    EXPECT_FALSE(reader->isReading());
    EXPECT_FALSE(caption->activeInHierarchy());
}

TEST_F(ReadAloudTest, ALanguageWithoutAVoiceReadsNothingAndSaysSo) {
    auto voices = std::make_unique<ToneSynthesizer>();
    voices->voices.erase("nl");
    app.engine().system<engine::Speech>().setSynthesizer(std::move(voices));
    LanguageHub::appLanguage = "Dutch";
    app.tracker().find("Page05");
    app.player().step(3);
    tap();
    EXPECT_FALSE(reader->isReading());
    EXPECT_TRUE(app.engine().log().contains("Read aloud: no Dutch voice could read Page05"));
}

}  // namespace
