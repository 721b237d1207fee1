/*
 * Tests how audio sources advance, end, pause and mix, using silent clips and fixed frames of 0.1
 * s. Stepping the player moves each playing source along its clip, and the tests compare the
 * position with the number of frames stepped. The audio system holds the listener's pause and the
 * list of voices, which is what a sound device would be given. Sources are therefore checked from
 * both sides: by their own state and by the voices they produce.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/HeadlessPlayer.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { player.setFrameDuration(0.1); }

    AudioSource& makeSource(double clipSeconds, bool playOnAwake = false) {
        // Configured before it wakes, as a scene builds it.
        SceneObject& object = scene.createObject("Source" + std::to_string(++count));
        // Activating the object below is what starts a source with playOnAwake, so the clip and
        // the flag have to be in place before that.
        object.setActive(false);
        AudioSource& source = object.addComponent<AudioSource>();
        source.clip = AudioClip::silent("clip", clipSeconds, 1000);
        source.playOnAwake = playOnAwake;
        object.setActive(true);
        return source;
    }
    AudioSystem& audio() { return player.engine().system<AudioSystem>(); }

    HeadlessPlayer player;
    Scene& scene = player.createScene();
    int count = 0;
};

// One row of ClipEndTest: frame counts on either side of the moment when the clip should end.
struct EndCase {
    const char* name;
    float pitch;
    double timeScale;
    int framesStillPlaying;  // of 0.1 s, on a 1 s clip
    int framesEnded;
};

class ClipEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEndTest, ClipEndsByItselfOnRealTimeTimesPitch) {
    // The two frame counts lie one frame before and one frame after the expected end, so rounding
    // in the summed frame times cannot change the outcome.
    const EndCase& c = GetParam();
    AudioSource& source = makeSource(1.0);
    source.pitch = c.pitch;
    player.engine().time().setTimeScale(c.timeScale);
    source.play();
    player.step(c.framesStillPlaying);
    EXPECT_TRUE(source.isPlaying());
    // The first frames have already been stepped, so just the difference is added: 9 and then 2
    // make 11.
    player.step(c.framesEnded - c.framesStillPlaying);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

// A 1 s clip ends after 10 frames at pitch 1, after 5 at pitch 2 and after 20 at pitch 0.5. A time
// scale of 0 changes nothing, because sound follows real time.
INSTANTIATE_TEST_SUITE_P(Cases, ClipEndTest,
                         ::testing::Values(EndCase{"Normal", 1, 1, 9, 11}, EndCase{"DoublePitch", 2, 1, 4, 6},
                                           EndCase{"HalfPitch", 0.5f, 1, 19, 21},
                                           EndCase{"GamePausedSoundGoesOn", 1, 0, 9, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, LoopPauseStopAndVolume) {
    AudioSource& source = makeSource(1.0);
    source.loop = true;
    source.play();
    player.step(13);
    EXPECT_TRUE(source.isPlaying());
    // 13 frames are 1.3 s, which wraps round the 1 s clip to 0.3.
    EXPECT_NEAR(source.time(), 0.3, 1e-6);

    source.pause();
    player.step(3);
    // Pausing the source itself makes isPlaying false but keeps the position, so unPause goes on
    // from 0.3.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3, 1e-6);
    source.unPause();
    player.step();
    EXPECT_NEAR(source.time(), 0.4, 1e-6);

    source.play();  // from the start
    EXPECT_EQ(source.time(), 0);
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    // Volumes outside 0 to 1 are brought to the nearer limit.
    source.setVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.f);
    source.setVolume(-0.5f);
    EXPECT_EQ(source.volume(), 0.f);
}

TEST_F(AudioSourceTest, ListenerPauseSilencesAllButThoseThatIgnoreIt) {
    AudioSource& effect = makeSource(5.0);
    AudioSource& music = makeSource(5.0);
    music.ignoreListenerPause = true;
    effect.play();
    music.play();
    player.step(2);

    audio().setListenerPaused(true);
    player.step(5);
    // The effect keeps the 0.2 s from before the pause, while the music adds five more frames to
    // reach 0.7.
    EXPECT_NEAR(effect.time(), 0.2, 1e-6);  // held
    EXPECT_NEAR(music.time(), 0.7, 1e-6);   // went on
    EXPECT_EQ(effect.effectiveGain(), 0.f);
    EXPECT_FALSE(effect.isAudible());
    EXPECT_TRUE(music.isAudible());
    EXPECT_TRUE(effect.isPlaying());  // held, not stopped

    audio().setListenerPaused(false);
    player.step();
    EXPECT_NEAR(effect.time(), 0.3, 1e-6);
    EXPECT_TRUE(effect.isAudible());

    // What a sound device is told to play during the pause.
    audio().setListenerPaused(true);
    // A held source keeps its voice in the list, marked as paused and with gain 0, so a device can
    // tell it from one that has ended.
    for (const AudioVoice& voice : audio().voices()) {
        // A voice carries the id of the play that made it, which is how it is matched to its
        // source.
        const bool isMusic = voice.id == music.playId();
        EXPECT_EQ(voice.paused, !isMusic);
        EXPECT_EQ(voice.gain, isMusic ? 1.f : 0.f);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisabling) {
    AudioSource& source = makeSource(2.0, true);
    EXPECT_TRUE(source.isPlaying());  // the scene is active, so it woke playing
    player.step(3);
    source.object().setActive(false);
    EXPECT_FALSE(source.isPlaying());

    // While its object is inactive a source refuses to play and logs a warning.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(player.engine().log().contains("disabled audio source", LogLevel::Warning));

    // Activating the object again counts as waking, so playOnAwake starts the clip afresh and not
    // from the 0.3 s it had reached.
    source.object().setActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, OneShotsEndByThemselves) {
    AudioSource& source = makeSource(5.0);
    source.playOneShot(AudioClip::silent("pop", 0.25, 1000), 0.5f);
    EXPECT_FALSE(source.isPlaying());  // a one-shot does not make the source itself play
    ASSERT_EQ(audio().voices().size(), 1u);
    // The source is at full volume, so the voice's gain equals the one-shot's own scale of 0.5.
    EXPECT_EQ(audio().voices()[0].gain, 0.5f);
    // Three frames are 0.3 s, just past the one-shot's 0.25 s, and its voice is removed without a
    // call to stop.
    player.step(3);
    EXPECT_TRUE(audio().voices().empty());
}

}  // namespace
