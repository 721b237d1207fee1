/*
 * Runs a stopwatch component beside a label and checks the text it writes, its counters, and how
 * it starts, stops and resumes as game time passes.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/ui/Label.h"
#include "zombies/GameStopwatch.h"

namespace {

class GameStopwatchTest : public ::testing::Test {
protected:
    // Each frame lasts a quarter of a second, a value floats hold exactly, so the sums of frame
    // times carry no rounding error.
    engine::HeadlessPlayer player{1, 0.25};
    engine::SceneObject& object = player.createScene().createObject("Watch");
    engine::Label& label = object.addComponent<engine::Label>();
    GameStopwatch::Stopwatch& watch = object.addComponent<GameStopwatch::Stopwatch>();
};

TEST_F(GameStopwatchTest, ShowsTwoDigitMinutesAndSecondsOfGameTime) {
    player.step();
    EXPECT_EQ(label.text, "00:00");
    watch.StartWatch();
    EXPECT_TRUE(watch.playing);
    player.runSeconds(65);
    EXPECT_EQ(label.text, "01:05");
    EXPECT_EQ(watch.watchString, "01:05");
    EXPECT_FLOAT_EQ(watch.totalTime, 65);

    player.engine().time().setTimeScale(0);
    player.runSeconds(120);
    EXPECT_EQ(label.text, "01:05") << "game time stands still";
    player.engine().time().setTimeScale(1);
    // The 120 seconds at time scale 0 do not count, so the total is 65 + 122 = 187 seconds, or
    // 03:07.
    player.runSeconds(122);
    EXPECT_EQ(label.text, "03:07");
    EXPECT_EQ(watch.MinuteSincePlay(), 3);
    EXPECT_EQ(watch.SecondSincePlay(), 7);

    watch.StopWatch();
    EXPECT_FALSE(watch.playing);
    EXPECT_EQ(label.text, "00:00");
    EXPECT_EQ(watch.watchString, "03:07") << "the reset writes the label only";
    player.step(8);
    EXPECT_EQ(label.text, "00:00");
    // Eight frames after the stop add 2 seconds: 187 + 2 = 189.
    EXPECT_FLOAT_EQ(watch.TimeSincePlayInSeconds(), 189)
        << "the quantities are counted whether playing or not";
}

TEST_F(GameStopwatchTest, AStartFromAPausedWatchGoesOnFromTheTimeAtPause) {
    watch.paused = true;
    watch.timeAtPause = 30;
    player.step();
    watch.StartWatch();
    EXPECT_FALSE(watch.paused);
    player.step(2);
    EXPECT_EQ(label.text, "00:30");
}

}  // namespace
