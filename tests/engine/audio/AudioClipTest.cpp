#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace {

// A clip made on demand is as long as it says before it is made, is made once, on the first
// look at its samples, and holds exactly the samples it announced.
TEST(AudioClipTest, AClipMadeOnDemandIsMadeOnceWhenFirstHeardAndKeepsItsLength) {
    struct Case {
        std::size_t made;  // what the maker gives for a clip of 100 samples
    };
    for (const Case c : {Case{100}, Case{60}, Case{150}}) {
        int calls = 0;
        const engine::AudioClip clip("Song", 100, 50, [&] {
            ++calls;
            return std::vector<float>(c.made, 0.25f);
        });
        EXPECT_DOUBLE_EQ(clip.length(), 2.0);
        EXPECT_EQ(clip.sampleCount(), 100u);
        EXPECT_EQ(calls, 0);
        ASSERT_EQ(clip.samples().size(), 100u);
        EXPECT_EQ(clip.samples()[59], 0.25f);
        EXPECT_EQ(clip.samples()[99], c.made >= 100 ? 0.25f : 0.f);  // cut, or padded with silence
        EXPECT_EQ(calls, 1);
    }
}

TEST(AudioClipTest, AClipOfUnknownLengthIsMadeWhenItsLengthIsFirstAskedFor) {
    int calls = 0;
    const engine::AudioClip clip("Grunt", 10, [&] {
        ++calls;
        return std::vector<float>(25, 0.5f);
    });
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(clip.length(), 2.5);
    EXPECT_EQ(clip.sampleCount(), 25u);
    EXPECT_EQ(clip.samples().size(), 25u);
    EXPECT_EQ(calls, 1);
}

}  // namespace
