/*
 * Plays a generated tone through the OpenAL output, first driven by a stepped headless engine,
 * then called directly with a device name that does not open. The first test accepts either an
 * open device or an error text, so it expects one playing voice only when the device opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALOutput.h"
#include "engine/core/HeadlessPlayer.h"

using namespace engine;

namespace {

// The test machines have no sound card: the null driver, or no device at all, must be fine.
TEST(OpenALOutputTest, OpensOnTheNullDriverAndPlaysVoices) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    HeadlessPlayer player;
    auto output = std::make_unique<OpenALOutput>();
    // Taken before the pointer is moved into the audio system, so the test can still query the
    // output afterwards.
    OpenALOutput& openal = *output;
    EXPECT_TRUE(openal.isOpen() || !openal.error().empty());
    player.engine().system<AudioSystem>().setOutput(std::move(output));

    AudioSource& source = player.createScene().createObject("Beep").addComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = AudioClip::tone("beep", 0.2, 440);
    source.play();
    player.step();
    if (openal.isOpen()) {
        EXPECT_EQ(openal.playingVoices(), 1u);
    }
    player.engine().system<AudioSystem>().setListenerPaused(true);
    player.step();
    source.stop();
    player.step();
    EXPECT_EQ(openal.playingVoices(), 0u);
}

TEST(OpenALOutputTest, MissingDeviceStaysClosedWithoutFailing) {
    OpenALOutput output("no such sound device");
    EXPECT_FALSE(output.isOpen());
    EXPECT_FALSE(output.error().empty());
    auto clip = AudioClip::tone("beep", 0.1, 440);
    output.update({{1, clip, 0, 1, 1, false, false}});
    EXPECT_EQ(output.playingVoices(), 0u);
}

}  // namespace
