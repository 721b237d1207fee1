/*
 * Plays the party popper game through launched favours and checks what a tap, or the lack of one,
 * does to lives, points, hearts, bursts and sounds. The fixture launches an object of a given
 * type, the tests advance game time or tap it, and the manager's fields and tagged scene objects
 * show the outcome. An engine::Ref turns false once its object is destroyed, which is how a
 * removal is noticed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Tags.h"
#include "tests/partypopper/PartyPopperFixture.h"

namespace {

using Sound = engine::Ref<engine::AudioSource> GameManagePie::*;

class FavourTest : public PartyPopperFixture {
protected:
    void SetUp() override {
        showPage();
        // Set after the page is shown, so game time runs at normal speed whatever scale showing it
        // left behind.
        engine.time().setTimeScale(1);
    }

    // The pitch is checked as a range because it varies from play to play.
    void expectPlayedAtPitch(Sound field, float minPitch, float maxPitch) const {
        const engine::AudioSource& source = sound(field);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_GE(source.pitch, minPitch);
        EXPECT_LE(source.pitch, maxPitch);
    }
    void expectSilent(std::initializer_list<Sound> fields) const {
        for (Sound field : fields) EXPECT_FALSE(sound(field).isPlaying());
    }
};

TEST_F(FavourTest, AFavourLeftAlonePopsAfterAboutASecondAndAQuarterAndCostsALife) {
    manager->lives = 100;  // above three the hearts stay as they are and the game goes on
    std::vector<engine::Ref<engine::SceneObject>> favours;
    for (int n = 0; n < 12; ++n) favours.emplace_back(&launchFavour(n % 5));
    // -1 stands for not popped yet. A favour that never pops keeps it and fails the lower bound
    // below.
    std::vector<double> popTimes(favours.size(), -1);
    const double start = engine.time().time();
    while (engine.time().time() - start < 1.4) {
        frames(1);
        for (std::size_t n = 0; n < favours.size(); ++n)
            if (!favours[n] && popTimes[n] < 0) popTimes[n] = engine.time().time() - start;
    }
    for (const double popped : popTimes) {
        EXPECT_GE(popped, 1.2 - 1e-6);
        // A pop is only noticed once its frame has ended, hence the extra frame on the upper
        // bound.
        EXPECT_LE(popped, 1.3 + player.frameDuration());
    }
    // Twelve favours at one life each: 100 - 12 = 88.
    EXPECT_EQ(manager->lives, 88);
}

TEST_F(FavourTest, AnUntappedPopShowsTheMissedBurstAndPlaysTheMissedSound) {
    launchFavour(0);
    // Past the latest pop at about 1.3 s.
    runGameSeconds(1.35);
    EXPECT_EQ(manager->lives, 2);
    EXPECT_FALSE(heartShown(2));
    // Hearts count from 0, so two lives leave hearts 0 and 1 shown and hide heart 2.
    EXPECT_TRUE(heartShown(1));
    EXPECT_EQ(burstNames(), std::vector<std::string>{"Missed"});
    expectPlayedAtPitch(&GameManagePie::missedPopSound, 0.7f, 1.15f);
    EXPECT_TRUE(tagged(engine::Tags::pie).empty());
}

TEST_F(FavourTest, AFavourTappedJustBeforeItsPopScoresOnceAndCostsNoLife) {
    engine::Ref<engine::SceneObject> favour = &launchFavour(2);  // worth 3 points
    runGameSeconds(1.25);
    ASSERT_TRUE(favour);
    tap(*favour);
    frames(1);
    ASSERT_TRUE(favour);  // still there during its removal delay, and deaf to taps
    tap(*favour);
    // Runs on to about 1.45 s, past the time of a pop. One that the tap had not called off would
    // cost a life, and a second tap that counted would give 6 points.
    runGameSeconds(0.2);
    EXPECT_FALSE(favour);
    EXPECT_EQ(manager->points, 3);
    EXPECT_EQ(manager->pointsDisplay->text, "3");
    EXPECT_EQ(manager->lives, 3);
    EXPECT_EQ(burstNames(), std::vector<std::string>{"Hit"});
    expectPlayedAtPitch(&GameManagePie::sucessPopSound, 0.6f, 1.15f);
    expectSilent({&GameManagePie::missedPopSound});
}

TEST_F(FavourTest, AHeartGivesALifeBackOrFivePointsWhenNoneIsMissing) {
    struct Case {
        int livesBefore;
        int livesAfter;
        int pointsAfter;
        const char* burst;
    };
    for (const Case c : {Case{2, 3, 0, "Lives"}, Case{1, 2, 0, "Lives"}, Case{3, 3, 5, "Hit"}}) {
        SCOPED_TRACE(c.livesBefore);
        manager->lives = c.livesBefore;
        manager->points = 0;
        // Lives were written directly, so the hearts have to be brought into line before the tap
        // changes them.
        manager->UpdateLives();
        // A sound still playing from the previous row would satisfy or spoil the checks below.
        for (Sound s : {&GameManagePie::hitHeartSound, &GameManagePie::sucessPopSound}) sound(s).stop();
        engine::Ref<engine::SceneObject> heart = &launchFavour(kHeartType);
        frames(3);
        tap(*heart);
        EXPECT_EQ(manager->lives, c.livesAfter);
        EXPECT_EQ(manager->points, c.pointsAfter);
        EXPECT_EQ(heartShown(c.livesAfter - 1), true);
        EXPECT_EQ(burstNames(), std::vector<std::string>{c.burst});
        if (c.pointsAfter > 0) {
            EXPECT_EQ(manager->pointsDisplay->text, "5");
            expectPlayedAtPitch(&GameManagePie::sucessPopSound, 0.7f, 1.15f);
            expectSilent({&GameManagePie::hitHeartSound});
        } else {
            EXPECT_TRUE(sound(&GameManagePie::hitHeartSound).isPlaying());
            EXPECT_FLOAT_EQ(sound(&GameManagePie::hitHeartSound).pitch, 1);
        }
        runGameSeconds(0.15);
        EXPECT_FALSE(heart);
        // Bursts outlive the heart, and burstNames() would list them again in the next row. The
        // frame after this lets the destruction take effect.
        for (engine::SceneObject* b : tagged(engine::Tags::partyParticles)) engine.destroy(*b);
        frames(1);
    }
}

TEST_F(FavourTest, TappingThePrincipalCostsALife) {
    engine::Ref<engine::SceneObject> barnaby = &launchFavour(kBarnabyType);
    frames(5);
    tap(*barnaby);
    // The second tap falls within the removal delay and must not cost another life.
    tap(*barnaby);
    EXPECT_EQ(manager->lives, 2);
    EXPECT_FALSE(heartShown(2));
    EXPECT_EQ(manager->points, 0);
    EXPECT_EQ(burstNames(), std::vector<std::string>{"Missed"});
    expectPlayedAtPitch(&GameManagePie::hitBarnabySound, 0.7f, 1.25f);
    runGameSeconds(0.15);
    EXPECT_FALSE(barnaby);
}

TEST_F(FavourTest, UntappedPrincipalsAndHeartsJustVanish) {
    engine::Ref<engine::SceneObject> barnaby = &launchFavour(kBarnabyType);
    engine::Ref<engine::SceneObject> heart = &launchFavour(kHeartType);
    runGameSeconds(1.35);
    EXPECT_FALSE(barnaby);
    EXPECT_FALSE(heart);
    EXPECT_EQ(manager->lives, 3);
    EXPECT_TRUE(burstNames().empty());
    expectSilent({&GameManagePie::missedPopSound, &GameManagePie::hitBarnabySound,
                  &GameManagePie::hitHeartSound, &GameManagePie::sucessPopSound});
}

TEST_F(FavourTest, FavoursFlyUpAndFallBackUnderGravity) {
    engine::SceneObject& favour = launchFavour(0);
    const float startHeight = favour.transform().position().y;
    float highest = startHeight;
    // The loop has to end before the favour pops, since its plain reference is read again
    // afterwards. By then it must have risen by more than 1 and be below its peak.
    for (int n = 0; n < 35; ++n) {
        frames(1);
        highest = std::max(highest, favour.transform().position().y);
    }
    EXPECT_GT(highest, startHeight + 1);
    EXPECT_LT(favour.transform().position().y, highest);
}

}  // namespace
