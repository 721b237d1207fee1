/*
 * Checks that the sounds and music built by the content library are cached, repeatable and well
 * shaped. A headless player supplies the engine, the test asks that engine for clips, and then
 * measures their samples directly, so no sound device is involved. Caching is checked by comparing
 * the returned pointers and repeatability by comparing sample values across two engines. The other
 * tests compare lengths, peak levels, endings and quiet stretches with fixed limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/assets/SoundBank.h"
#include "engine/core/HeadlessPlayer.h"

namespace {

// Takes the absolute value because a wave swings below zero as far as above it: samples 0.2 and
// -0.6 give 0.6. A clip without samples gives 0.
float peakOf(const engine::AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(SoundBankTest, EachClipIsMadeOncePerEngineAndTheSameInEveryEngine) {
    // Holds a copy of the samples, since the first player and its engine are gone by the time the
    // second engine makes its own clip.
    std::vector<float> firstRun;
    {
        engine::HeadlessPlayer player;
        auto boing = content::tapSound(player.engine(), content::TapSound::Boing);
        ASSERT_NE(boing, nullptr);
        // Comparing the pointers rather than the contents shows that the second request returned
        // the same clip object instead of building an equal one.
        EXPECT_EQ(content::tapSound(player.engine(), content::TapSound::Boing), boing);
        EXPECT_NE(content::tapSound(player.engine(), content::TapSound::Pop), boing);
        EXPECT_EQ(content::music(player.engine(), content::MusicLoop::Main),
                  content::music(player.engine(), content::MusicLoop::Main));
        firstRun = content::music(player.engine(), content::MusicLoop::FindIt)->samples();
    }
    engine::HeadlessPlayer again;
    EXPECT_EQ(content::music(again.engine(), content::MusicLoop::FindIt)->samples(), firstRun);
}

TEST(SoundBankTest, TapSoundsAreShortAudibleAndEndInSilence) {
    struct Case {
        content::TapSound sound;
        double seconds;
    };
    const Case cases[] = {
        {content::TapSound::Boing, 0.5},    {content::TapSound::Pop, 0.12}, {content::TapSound::Chime, 1.2},
        {content::TapSound::Squeak, 0.25},  {content::TapSound::Drum, 0.4}, {content::TapSound::Whistle, 0.6},
        {content::TapSound::Splash, 0.7},   {content::TapSound::Ding, 0.9}, {content::TapSound::Honk, 0.75},
        {content::TapSound::TickTock, 1.0}, {content::TapSound::Hoot, 0.9}, {content::TapSound::Buzz, 0.6}};
    // A sound added to kAllTapSounds needs a row in the table above, otherwise the test stops here
    // before measuring anything.
    ASSERT_EQ(std::size(cases), std::size(content::kAllTapSounds)) << "a sound without an expected length";
    engine::HeadlessPlayer player;
    for (const Case& c : cases) {
        SCOPED_TRACE(content::soundName(c.sound));
        auto clip = content::tapSound(player.engine(), c.sound);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
        // The lower limit catches a sound that is built but too faint to hear; the upper one keeps
        // samples within full scale, beyond which output would clip.
        EXPECT_GT(peakOf(*clip), 0.5f);
        EXPECT_LE(peakOf(*clip), 1.f);
        EXPECT_LT(std::fabs(clip->samples().back()), 0.05f) << "the sound would end with a click";
    }
    auto jingle = content::jingle(player.engine());
    EXPECT_NEAR(jingle->length(), 1.4, 1e-3);
    EXPECT_GT(peakOf(*jingle), 0.5f);
}

TEST(SoundBankTest, MusicLoopsLastWholeBarsOfTheirTempo) {
    struct Case {
        content::MusicLoop loop;
        int song;
        double seconds;  // eight bars of four beats
    };
    // Seconds are beats times 60 over beats per minute: 32 beats at 120 last 16 s, and at 152
    // about 12.63 s.
    const Case cases[] = {{content::MusicLoop::Main, 0, 8 * 4 * 60.0 / 120},
                          {content::MusicLoop::Main, 1, 8 * 4 * 60.0 / 124},
                          {content::MusicLoop::Gameplay, 0, 8 * 4 * 60.0 / 144},
                          {content::MusicLoop::Gameplay, 1, 8 * 4 * 60.0 / 152},
                          {content::MusicLoop::FindIt, 0, 8 * 4 * 60.0 / 128},
                          {content::MusicLoop::FindIt, 1, 8 * 4 * 60.0 / 132}};
    engine::HeadlessPlayer player;
    for (const Case& c : cases) {
        SCOPED_TRACE(content::musicName(c.loop, c.song));
        auto clip = content::music(player.engine(), c.loop, c.song);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
        EXPECT_GE(clip->length(), 8);
        // The loop at 120 beats a minute lasts 16 s and so sits exactly on this limit: its length
        // may not be rounded up by even one sample.
        EXPECT_LE(clip->length(), 16);
        EXPECT_NEAR(peakOf(*clip), 0.7f, 1e-3);
        // Sound all the way through: no second-long gap anywhere.
        const auto second = static_cast<std::size_t>(clip->sampleRate());
        // Windows one second long start every half second, so silence from 3.5 s to 4.5 s fills a
        // window although it crosses a whole second. The loop ends when a full window no longer
        // fits, which keeps the inner loop inside the samples.
        for (std::size_t start = 0; start + second <= clip->sampleCount(); start += second / 2) {
            float loudest = 0;
            for (std::size_t i = start; i < start + second; ++i)
                loudest = std::max(loudest, std::fabs(clip->samples()[i]));
            EXPECT_GT(loudest, 0.05f) << "silent from " << double(start) / clip->sampleRate() << " s";
        }
    }
}

}  // namespace
