/*
 * Checks what the game page displays as time passes: the stopwatch text, the countdown's drop,
 * fade and zoom, and which panels are open. Most tests call the UI object directly instead of
 * playing a round, and set a fixed frame length so the elapsed game time is known. The stopwatch
 * and the countdown both advance in game time, so a time scale of 0 holds them still. The easing
 * functions are checked separately, without a page.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "tests/matchit/MatchItFixture.h"

namespace {

class MatchItDisplayTest : public MatchItFixture {
protected:
    // Runs game time forward by `seconds` in exact quarter-second frames plus one remainder.
    void play(double seconds) {
        // A quarter is exact in binary, so long runs add up without rounding drift. For 65.4 s
        // this plays 261 quarters, or 65.25 s, and then one frame of about 0.15 s. The last frame
        // length stays set after the call.
        player.setFrameDuration(0.25);
        // The small addition keeps a division that lands just under a whole number from losing a
        // quarter.
        const int quarters = static_cast<int>(std::floor(seconds / 0.25 + 1e-9));
        player.step(quarters);
        if (const double rest = seconds - quarters * 0.25; rest > 1e-9) {
            player.setFrameDuration(rest);
            player.step();
        }
    }
    engine::Vec2 countDownPosition() {
        return ui->countDown->getComponent<engine::RectTransform>()->anchoredPosition();
    }
    float countDownScale() { return ui->countDown->transform().localScale().x; }
};

TEST_F(MatchItDisplayTest, TheStopwatchShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are cut off, not rounded, so 59.9 still reads 0:59. Minutes run past 60 without an
    // hours part, so 4500 s reads 75:00.
    const Case cases[] = {{7, "0:07"}, {59.9, "0:59"}, {65.4, "1:05"}, {600, "10:00"}, {4500, "75:00"}};
    show();
    // The bar is opened by hand because StartRoundUI, which also opens it, would start the
    // countdown as well.
    ui->topBar->setActive(true);
    for (const Case& c : cases) {
        ui->StartStopWatch();
        play(c.seconds);
        EXPECT_EQ(stopwatch->watchText->text, c.text) << c.seconds;
        EXPECT_EQ(ui->ReturnCurrentTimeString(), c.text);
        EXPECT_NEAR(ui->ReturnCurrentTimeFloat(), c.seconds, 1e-3);
        // Stopping puts the text back to 0:00, so the time has to be read before this call.
        ui->StopStopWatch();
        EXPECT_EQ(stopwatch->watchText->text, "0:00");
        EXPECT_FALSE(stopwatch->playing);
    }
}

TEST_F(MatchItDisplayTest, TheStopwatchStandsStillWhileTimeIsStopped) {
    show();
    ui->topBar->setActive(true);
    ui->StartStopWatch();
    play(10);
    player.engine().time().setTimeScale(0);
    player.runSeconds(20);
    EXPECT_EQ(stopwatch->watchString, "0:10");
    player.engine().time().setTimeScale(1);
    play(5);
    EXPECT_EQ(stopwatch->watchString, "0:15");
    EXPECT_NEAR(stopwatch->totalTime, 15, 1e-3);

    ui->ResetStopWatch();
    EXPECT_EQ(stopwatch->watchString, "0:00");
    EXPECT_NEAR(stopwatch->totalTime, 15, 1e-3) << "a reset leaves the seconds for the win to read";
    EXPECT_TRUE(player.engine().log().contains("Attempted time reset"));
}

TEST_F(MatchItDisplayTest, TheCountdownDropsEachEntryAndZoomsTheLast) {
    show();
    player.setFrameDuration(0.05);
    player.step();  // the fade's step per frame comes from the frame it starts in
    ui->StartRoundUI();
    EXPECT_EQ(countDownLabel->text, "3");
    EXPECT_NEAR(countDownLabel->color.a, 0.2f, 1e-4f);
    EXPECT_NEAR(countDownPosition().y, 850, 1e-3f);
    player.step(2);  // 0.1 s into the drop: 850 × (1 − 0.4²)
    EXPECT_NEAR(countDownPosition().y, 714, 1e-2f);
    player.step(3);
    // Five frames of 0.05 s complete the 0.25 s drop, which is why 0.1 s counted as 0.4 of the way
    // above.
    EXPECT_NEAR(countDownPosition().y, 0, 1e-3f);
    EXPECT_NEAR(countDownLabel->color.a, 1, 1e-4f);

    struct Entry {
        int frame;  // of 0.05 s after the start
        const char* text;
    };
    // Each entry lasts 15 frames, or 0.75 s. Frames 14 and 15, 29 and 30, and 44 and 45 are the
    // last of one entry and the first of the next, so a change one frame early or late fails.
    const Entry entries[] = {{14, "3"}, {15, "2"}, {29, "2"}, {30, "1"}, {44, "1"}, {45, "Go!"}};
    int frame = 5;
    for (const Entry& e : entries) {
        player.step(e.frame - frame);
        frame = e.frame;
        EXPECT_EQ(countDownLabel->text, e.text) << "frame " << e.frame;
    }
    // The last entry starts at ten times its size and shrinks to a quarter within five frames, or
    // 0.25 s.
    EXPECT_NEAR(countDownScale(), 10, 1e-3f);
    player.step(5);
    EXPECT_NEAR(countDownScale(), 0.25f, 1e-4f);
    player.step(10);  // 3.0 s: faded out
    EXPECT_NEAR(countDownLabel->color.a, 0, 1e-4f);

    // The previous run ended at scale 0.25, which would carry over if starting did not reset it.
    ui->StartRoundUI();
    EXPECT_NEAR(countDownScale(), 1, 1e-6f) << "each run starts at full size";
}

TEST_F(MatchItDisplayTest, APauseFreezesTheCountdown) {
    show();
    player.setFrameDuration(0.05);
    ui->StartRoundUI();
    player.step(3);
    // Taken 0.15 s in, while the label is still dropping and fading in, so a countdown that kept
    // running would change both values.
    const float alpha = countDownLabel->color.a;
    const float y = countDownPosition().y;
    player.engine().time().setTimeScale(0);
    player.step(40);
    EXPECT_EQ(countDownLabel->text, "3");
    EXPECT_FLOAT_EQ(countDownLabel->color.a, alpha);
    EXPECT_FLOAT_EQ(countDownPosition().y, y);
    player.engine().time().setTimeScale(1);
    // With the 3 frames before the pause this makes 15, or 0.75 s, exactly when "2" is due. The 40
    // stopped frames count for nothing.
    player.step(12);
    EXPECT_EQ(countDownLabel->text, "2");
}

TEST_F(MatchItDisplayTest, PanelsFollowTheGame) {
    struct Layout {
        bool preGame, topBar, pause, won;
    };
    const auto expectLayout = [&](Layout l, const char* moment) {
        EXPECT_EQ(ui->preGame->activeSelf(), l.preGame) << moment;
        EXPECT_EQ(ui->topBar->activeSelf(), l.topBar) << moment;
        EXPECT_EQ(ui->pauseUI->activeSelf(), l.pause) << moment;
        EXPECT_EQ(ui->wonUI->activeSelf(), l.won) << moment;
    };
    // Both panels are opened beforehand to show that displaying the page closes whatever was left
    // open.
    ui->pauseUI->setActive(true);
    ui->wonUI->setActive(true);
    show();
    expectLayout({true, false, false, false}, "shown");
    ui->StartRoundUI();
    expectLayout({false, true, false, false}, "start");
    ui->PauseRound();
    expectLayout({false, true, true, false}, "pause");
    ui->ResumeRound();
    expectLayout({false, true, false, false}, "resume");
    ui->DisplayWinUI("0:44", true);
    expectLayout({false, false, false, true}, "won");
    EXPECT_EQ(heading(), "New High Score!");
    EXPECT_EQ(ui->endRoundTimeText->text, "0:44");

    ui->StartRoundUI();
    ui->DisplayWinUI("0:46", false);
    EXPECT_EQ(heading(), "Congratulations!");
}

TEST_F(MatchItDisplayTest, AnEmptyBestTimeLeavesTheLabelsEmpty) {
    show();
    ui->DisplayBestTime("");
    EXPECT_EQ(ui->bestTimeDisplayText->text, "");
    EXPECT_EQ(ui->bestTimeWindowText->text, "");
    // With no entries there is no first text to show. The countdown must still start without
    // failing and leave the label transparent.
    ui->countDown->countDownText.clear();
    ui->StartRoundUI();
    player.step(3);
    EXPECT_EQ(countDownLabel->color.a, 0);
}

TEST(CountDownEasing, EasingCurves) {
    // At the halfway point the curve gives 0.5 squared, or 0.25.
    EXPECT_FLOAT_EQ(CountDownUIScript::easeInSnapOut(0.5f), 0.25f);
    // The ends and the midpoint are fixed points of this curve, so it begins at 0, passes through
    // the middle and finishes at 1.
    EXPECT_NEAR(CountDownUIScript::easeInOut(0), 0, 1e-6f);
    EXPECT_NEAR(CountDownUIScript::easeInOut(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(CountDownUIScript::easeInOut(1), 1, 1e-6f);
}

}  // namespace
