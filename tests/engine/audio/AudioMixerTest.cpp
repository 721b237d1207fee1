/*
 * Checks the mixer's conversion from decibels to gain, its handling of bad parameters and its
 * effect on an audio source. A mixer owns named groups, and each group's level is set through a
 * separately named parameter. A source points at a group, so changing the parameter changes how
 * loud the source is without touching the source.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"

using namespace engine;

namespace {

// Pairs each group's name with the parameter that controls it; setFloat takes the second name and
// findGroup the first.
std::shared_ptr<AudioMixer> appMixer() {
    return AudioMixer::create("Mixer", {{"Sound", "soundVolume"}, {"Music", "musicVolume"}});
}

TEST(AudioMixerTest, DecibelsToGain) {
    struct Case {
        float decibels;
        // Gain is 10 to the power of decibels / 20, so -20 gives 0.1 and about -6.02 gives 0.5.
        // From -80 downwards the result is silence.
        float gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-120, 0}, {6.0206f, 2}};
    auto mixer = appMixer();
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioMixer::decibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels;
        ASSERT_TRUE(mixer->setFloat("soundVolume", c.decibels));
        EXPECT_NEAR(mixer->findGroup("Sound")->gain(), c.gain, 1e-4f) << c.decibels;
        EXPECT_EQ(mixer->getFloat("soundVolume"), c.decibels);
    }
    EXPECT_EQ(mixer->findGroup("Music")->gain(), 1.f);  // untouched parameter: 0 dB
}

TEST(AudioMixerTest, UnknownParametersAreRefused) {
    auto mixer = appMixer();
    EXPECT_FALSE(mixer->setFloat("masterVolume", -10));
    // An arbitrary starting value that shows a failed read leaves the caller's variable alone.
    float value = 123;
    EXPECT_FALSE(mixer->getFloat("masterVolume", value));
    EXPECT_EQ(value, 123);
    EXPECT_FALSE(mixer->getFloat("masterVolume").has_value());
    // A value that is not a number is refused too, and the parameter keeps its 0 dB.
    EXPECT_FALSE(mixer->setFloat("musicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mixer->getFloat("musicVolume"), 0.f);
}

TEST(AudioMixerTest, SourcesAreAsLoudAsTheirGroup) {
    HeadlessPlayer player;
    auto mixer = appMixer();
    AudioSource& source = player.createScene().createObject("Music").addComponent<AudioSource>();
    source.setVolume(0.5f);
    source.outputAudioMixerGroup = mixer->findGroup("Music");
    mixer->setFloat("musicVolume", -20);
    // The source's own volume of 0.5 times the group's gain of 0.1.
    EXPECT_NEAR(source.effectiveGain(), 0.05f, 1e-5f);
    // At -80 dB the gain must be exactly 0, not the 0.0001 that the formula would give.
    mixer->setFloat("musicVolume", -80);
    EXPECT_EQ(source.effectiveGain(), 0.f);
    mixer.reset();  // a group outliving its mixer is at full level
    EXPECT_EQ(source.effectiveGain(), 0.5f);
}

}  // namespace
