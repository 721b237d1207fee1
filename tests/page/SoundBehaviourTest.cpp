/*
 * Checks how the page's sound components start, stop, pause and fade audio sources when they are
 * tapped, called, or shown and hidden with their page. A test wires silent clips into a component,
 * shows the page, drives the component and reads back playing state, volume, pitch or index. The
 * two sequence components share their tests through a table of drivers, while the derived fixtures
 * each prepare one click or event component. Settings read on enabling must be in place before
 * showPage().
 */
#include <functional>

#include "engine/audio/AudioSource.h"
#include "page/SceneSoundEffectManager.h"
#include "page/SceneSoundOnClick.h"
#include "page/SceneSoundOnClickSequence.h"
#include "page/SceneSoundOnEvent.h"
#include "page/SceneSoundOnEventSequence.h"
#include "page/SoundLists.h"
#include "tests/page/PageFixture.h"

using engine::AudioSource;
using engine::SceneObject;

namespace {

class SoundBehaviourTest : public PageFixture {
protected:
    // Sources live outside the page unless a test says otherwise, so that hiding the page (which
    // silences sources on it) does not hide what the components themselves did.
    SceneObject& speakers = scene.createObject("Speakers");

    // The default of 30 seconds outlasts the frames a test plays, so a source found silent was
    // stopped or paused and did not simply run out.
    AudioSource& source(const std::string& name, double clipSeconds = 30, SceneObject* parent = nullptr) {
        SceneObject& o = parent ? parent->createChild(name) : speakers.createChild(name);
        auto& s = o.addComponent<AudioSource>();
        // A source that started itself would look as if the component had played it.
        s.playOnAwake = false;
        s.clip = engine::AudioClip::silent(name, clipSeconds);
        return s;
    }
    RefList<AudioSource> sources(int count, const std::string& prefix = "S") {
        RefList<AudioSource> out;
        for (int i = 0; i < count; ++i) out.emplace_back(source(prefix + std::to_string(i)));
        return out;
    }
    // Gives one flag per source in list order, so a single comparison covers both the entries that
    // play and those that must not. A paused source counts as not playing.
    static std::vector<bool> playing(const RefList<AudioSource>& list) {
        std::vector<bool> out;
        for (const auto& s : list) out.push_back(s->isPlaying());
        return out;
    }
};

// --- The sequence step, shared by the tap and the event sequence --------------------------------

struct SequenceDriver {
    const char* name;
    // Builds the component on `holder` and returns its list, index and flag, and how to advance it.
    std::function<void(SceneObject& holder, RefList<AudioSource> list, bool turnOffPrevious)> build;
    std::function<void(SceneObject& holder)> advance;
    // Returns a reference because the edge case test also writes the index.
    std::function<int&(SceneObject& holder)> index;
};

const std::vector<SequenceDriver>& sequenceDrivers() {
    static const std::vector<SequenceDriver> drivers = {
        {"tap",
         [](SceneObject& h, RefList<AudioSource> list, bool off) {
             auto& c = h.addComponent<SceneSoundOnClickSequence>();
             // The list is the lambda's own copy, but its entries refer to the same sources, so
             // the caller can still check playback through its list.
             c.soundSequence = std::move(list);
             c.turnOffPrevious = off;
         },
         [](SceneObject& h) {
             // Calls onTap directly, so neither a camera nor a collider is needed.
             for (const auto& c : h.components()) c->onTap();
         },
         [](SceneObject& h) -> int& { return h.getComponent<SceneSoundOnClickSequence>()->arrayIndex; }},
        {"event",
         [](SceneObject& h, RefList<AudioSource> list, bool off) {
             auto& c = h.addComponent<SceneSoundOnEventSequence>();
             c.soundSequence = std::move(list);
             c.turnOffPrevious = off;
         },
         [](SceneObject& h) { h.getComponent<SceneSoundOnEventSequence>()->PlaySoundFromSequence(); },
         [](SceneObject& h) -> int& { return h.getComponent<SceneSoundOnEventSequence>()->arrayIndex; }},
    };
    return drivers;
}

TEST_F(SoundBehaviourTest, SequenceWrapsAndTurnsOffThePreviousEntryAlsoAfterThePageIsShownAgain) {
    for (const SequenceDriver& d : sequenceDrivers()) {
        SCOPED_TRACE(d.name);
        SceneObject& holder = child(std::string("Seq ") + d.name);
        const auto list = sources(3, d.name);
        d.build(holder, list, true);
        showPage();
        // Three entries and four steps: the last row is entry 0 again, with entry 2 turned off as
        // its predecessor across the wrap.
        const std::vector<std::vector<bool>> expected = {
            {true, false, false}, {false, true, false}, {false, false, true}, {true, false, false}};
        for (const auto& row : expected) {
            d.advance(holder);
            EXPECT_EQ(playing(list), row);
        }
        // Steps five and six play entries 1 and 2. The index is then back at 0 while entry 2 goes
        // on sounding, because the speakers are not on the page.
        d.advance(holder);
        d.advance(holder);  // entry 2 plays as the page is left
        hidePage();
        showPage();
        EXPECT_EQ(d.index(holder), 0);
        // At index 0 the previous entry is the last one, so it has to be found by wrapping and not
        // as index - 1.
        d.advance(holder);
        EXPECT_EQ(playing(list), (std::vector<bool>{true, false, false})) << "entry 0 again, entry 2 stopped";
        hidePage();
    }
}

TEST_F(SoundBehaviourTest, SequenceEdgeCases) {
    for (const SequenceDriver& d : sequenceDrivers()) {
        SCOPED_TRACE(d.name);
        SceneObject& holder = child(std::string("Seq ") + d.name);
        const auto list = sources(2, d.name);
        d.build(holder, list, false);
        showPage();
        d.advance(holder);
        d.advance(holder);
        EXPECT_EQ(playing(list), (std::vector<bool>{true, true})) << "without turnOffPrevious both play";

        stopAll(list);
        // The step after -3 is spent on the reset alone. Entry 0 would play on the step after
        // that.
        d.index(holder) = -3;
        d.advance(holder);
        EXPECT_EQ(d.index(holder), 0) << "a negative index starts over";
        EXPECT_EQ(playing(list), (std::vector<bool>{false, false})) << "and plays nothing";
        // With two entries, 2 is the first index past the end. The step does not wrap it, so
        // further steps would stay silent too while the list and index remain as they are.
        d.index(holder) = 2;
        d.advance(holder);
        EXPECT_EQ(d.index(holder), 2) << "past the end nothing happens";
        EXPECT_EQ(playing(list), (std::vector<bool>{false, false}));
        hidePage();
    }
    SceneObject& empty = child("Empty");
    empty.addComponent<SceneSoundOnClickSequence>();
    empty.addComponent<SceneSoundOnEventSequence>().PlaySoundFromSequence();
    tap(empty);
    EXPECT_EQ(empty.getComponent<SceneSoundOnClickSequence>()->arrayIndex, 0);
}

TEST_F(SoundBehaviourTest, EventSequenceDrawsAPitchForEveryEntryAndCanStopThemAllOnDisable) {
    auto& seq = child("Seq").addComponent<SceneSoundOnEventSequence>();
    seq.soundSequence = sources(3);
    seq.randomPitch = true;
    seq.turnOffOnDisable = true;
    showPage();
    // Plays entries 0, 1 and 2, which makes entry 0 the next. The fourth call below therefore
    // plays entry 0, and a change in entry 2's pitch must come from a draw over the whole list.
    for (int call = 0; call < 3; ++call) seq.PlaySoundFromSequence();
    const float lastPitch = seq.soundSequence[2]->pitch;
    seq.PlaySoundFromSequence();
    for (const auto& s : seq.soundSequence) {
        EXPECT_GE(s->pitch, 0.9f);
        EXPECT_LE(s->pitch, 1.1f);
    }
    EXPECT_NE(seq.soundSequence[2]->pitch, lastPitch) << "entries that do not play get new pitches too";
    EXPECT_EQ(playing(seq.soundSequence), (std::vector<bool>{true, true, true}));
    // Earlier entries were left playing between steps, so all three sound until disabling the
    // component stops them.
    seq.setEnabled(false);
    EXPECT_EQ(playing(seq.soundSequence), (std::vector<bool>{false, false, false}));
}

// --- SceneSoundEffectManager ---------------------------------------------------------------------

TEST_F(SoundBehaviourTest, EffectManagerPlaysEachListInTurnWithoutCuttingEarlierSounds) {
    auto& manager = child("Manager").addComponent<SceneSoundEffectManager>();
    manager.clickSounds = sources(2, "Click");
    manager.idleSounds = sources(3, "Idle");
    showPage();
    manager.PlaySound();
    manager.PlaySound();
    EXPECT_EQ(playing(manager.clickSounds), (std::vector<bool>{true, true}));
    EXPECT_EQ(manager.clickArrayIndex, 0) << "back to the first after the last";
    for (int i = 0; i < 2; ++i) manager.PlayIdle();
    EXPECT_EQ(manager.idleArrayIndex, 2);
    // Entry 0 is now paused and entry 1 still plays, so StopIdle meets both kinds.
    manager.idleSounds[0]->pause();

    manager.StopIdle();
    EXPECT_EQ(playing(manager.idleSounds), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(manager.idleSounds[0]->isPaused()) << "an entry that is not playing is left alone";

    // The idle index stood at 2. Showing the page again sets it to 0, so a new visit begins with
    // the first idle sound.
    hidePage();
    showPage();
    EXPECT_EQ(manager.idleArrayIndex, 0);
    manager.clickSounds.clear();
    manager.PlaySound();  // an empty list does nothing
    EXPECT_EQ(manager.clickArrayIndex, 0);
}

// --- SceneSoundOnClick ---------------------------------------------------------------------------

class SoundOnClickTest : public SoundBehaviourTest {
protected:
    // Members are built in this order: the button must exist before its component is added to it.
    SceneObject& button = child("Button");
    SceneSoundOnClick& onClick = button.addComponent<SceneSoundOnClick>();
    AudioSource& idle = source("Idle");

    void SetUp() override {
        onClick.soundArray = {source("Sfx", 1.5)};
        onClick.idleArray = {idle};
    }
    void startIdle() {
        showPage();
        idle.play();
    }
};

TEST_F(SoundOnClickTest, FlagsDecideWhatHappensToTheIdleSounds) {
    // The first three flags are the settings. The last three are the expected results: the tap
    // sound and the idle source right after the tap, then the idle source one second later.
    struct Case {
        const char* name;
        bool fadeSounds, pauseIdleOnClick, restartIdleAfterSfx;
        bool sfxPlays, idlePlaysAfterTap, idlePlaysLater;
    };
    // In the first row fadeSounds outranks the other flags: there is no tap sound, and the idle
    // source is not paused either.
    const std::vector<Case> cases = {
        {"fadeSounds silences taps", true, true, true, false, true, true},
        {"idle plays on", false, false, true, true, true, true},
        {"idle paused for good", false, true, false, true, false, false},
        {"idle paused, then back", false, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onClick.fadeSounds = c.fadeSounds;
        onClick.pauseIdleOnClick = c.pauseIdleOnClick;
        onClick.restartIdleAfterSfx = c.restartIdleAfterSfx;
        onClick.idlePauseTime = 1;
        startIdle();
        tap(button);
        EXPECT_EQ(onClick.soundArray[0]->isPlaying(), c.sfxPlays);
        EXPECT_EQ(idle.isPlaying(), c.idlePlaysAfterTap);
        // kFps frames make one second, equal to idlePauseTime, so a restart is due by the time the
        // idle source is read again.
        frames(kFps);
        EXPECT_EQ(idle.isPlaying(), c.idlePlaysLater);
        hidePage();
        // The tap sound lasts 1.5 seconds and both sources live outside the page, so hiding the
        // page does not silence them for the next row.
        onClick.soundArray[0]->stop();
        idle.stop();
    }
}

// Each tap starts its own wait, and a second tap neither cancels nor extends the first. With a
// wait of 2 s and taps at 0 s and 1 s, the restarts fall at 2 s and 3 s.
TEST_F(SoundOnClickTest, TwoOverlappingTapsRestartTheIdleSoundsTwice) {
    onClick.pauseIdleOnClick = true;
    onClick.restartIdleAfterSfx = true;
    onClick.idlePauseTime = 2;
    startIdle();
    // isPlaying cannot tell one continuous play from a second start, so play ids are compared.
    const auto firstPlay = idle.playId();
    tap(button);
    frames(kFps);
    tap(button);
    frames(kFps - 1);
    EXPECT_FALSE(idle.isPlaying());
    frames(1);  // 2 s after the first tap
    EXPECT_TRUE(idle.isPlaying());
    const auto restart = idle.playId();
    EXPECT_NE(restart, firstPlay);
    frames(kFps);  // 2 s after the second tap: played again from the start
    EXPECT_NE(idle.playId(), restart);
    EXPECT_TRUE(idle.isPlaying());
}

TEST_F(SoundOnClickTest, WaitFromTheTapSoundIsReadWhenEnabled) {
    onClick.pauseTimeIsSfxLength = true;
    onClick.idlePauseTime = 9;
    showPage();
    EXPECT_FLOAT_EQ(onClick.idlePauseTime, 1.5f);
    // The clip's length is copied into idlePauseTime on enabling, so a clip swapped while the page
    // is shown counts only from the next showing.
    onClick.soundArray[0]->clip = engine::AudioClip::silent("Longer", 4);
    EXPECT_FLOAT_EQ(onClick.idlePauseTime, 1.5f);
    hidePage();
    showPage();
    EXPECT_FLOAT_EQ(onClick.idlePauseTime, 4.f);
}

TEST_F(SoundOnClickTest, HidingThePageEndsAPendingRestart) {
    onClick.pauseIdleOnClick = true;
    onClick.restartIdleAfterSfx = true;
    onClick.idlePauseTime = 1;
    startIdle();
    tap(button);
    hidePage();
    showPage();
    // Twice the wait, so a restart that had survived the hiding would have happened by now.
    frames(2 * kFps);
    EXPECT_TRUE(idle.isPaused());
}

// --- SceneSoundOnEvent ---------------------------------------------------------------------------

class SoundOnEventTest : public SoundBehaviourTest {
protected:
    SceneSoundOnEvent& sound = child("Sound").addComponent<SceneSoundOnEvent>();

    void SetUp() override {
        sound.soundArray = sources(2);
        // Two different levels let a test tell whether a source kept its own volume or took over
        // the first one's.
        sound.soundArray[0]->setVolume(0.6f);
        sound.soundArray[1]->setVolume(0.3f);
        showPage();
    }
    float volume(int i) const { return sound.soundArray[static_cast<std::size_t>(i)]->volume(); }
};

TEST_F(SoundOnEventTest, PlayDrawsPitchesThenPlaysThenFadesInToTheFirstVolume) {
    sound.randomPitch = true;
    sound.minPitch = 0.5f;
    sound.maxPitch = 2.f;
    sound.fadeOnPlay = true;
    sound.fadeLength = 1;
    sound.PlaySound();
    EXPECT_EQ(playing(sound.soundArray), (std::vector<bool>{true, true}));
    EXPECT_NE(sound.soundArray[0]->pitch, sound.soundArray[1]->pitch);
    // 0.6 over 30 frames is 0.02 a step. One step is taken within PlaySound itself, so 14 further
    // frames make 15 steps and a volume of 0.3.
    const float step = 0.6f / 30;
    EXPECT_FLOAT_EQ(volume(0), step) << "rising from silence in the same frame";
    EXPECT_FLOAT_EQ(volume(1), step);
    frames(14);
    EXPECT_NEAR(volume(0), 15 * step, 1e-5) << "the step is sized for 30 frames a second";
    frames(kFps);
    EXPECT_FLOAT_EQ(volume(0), 0.6f);
    EXPECT_FLOAT_EQ(volume(1), 0.6f) << "every source ends at the first one's volume";
}

TEST_F(SoundOnEventTest, FadeOfLengthZeroSetsTheEndAtOnce) {
    // With no length to wait for, the routine ends inside startRoutine, so both checks hold
    // without playing a frame.
    sound.startRoutine(sound.FadeSound(0.2f, 0.9f, 0, true));
    EXPECT_FLOAT_EQ(volume(0), 0.9f);
    EXPECT_FLOAT_EQ(volume(1), 0.9f);
    EXPECT_EQ(engine.routines().count(), 0u);
}

// Steps are added per frame, but the end is judged by scaled time. At time scale 0 the fade goes
// on adding 0.5 / 30 each frame without reaching its end, so the volume climbs past 0.5 up to 1.
TEST_F(SoundOnEventTest, FadeWhilePausedKeepsAddingUntilTheBoundAndFinishesOnResume) {
    sound.startRoutine(sound.FadeSound(0, 0.5f, 1, false));
    frames(10);
    engine.time().setTimeScale(0);
    frames(3 * kFps);
    EXPECT_FLOAT_EQ(volume(0), 1.f) << "held at the engine's bound, not finished";
    EXPECT_EQ(engine.routines().count(), 1u);
    engine.time().setTimeScale(1);
    // Ten frames ran before the pause, so these bring the total to kFps - 2, just short of the one
    // second length. Three more pass it, and the volume drops back to the exact end value.
    frames(kFps - 12);
    EXPECT_EQ(engine.routines().count(), 1u);
    frames(3);
    EXPECT_FLOAT_EQ(volume(0), 0.5f);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(SoundOnEventTest, HidingThePageLeavesAPlainFadeWhereItStood) {
    sound.startRoutine(sound.FadeSound(0, 0.5f, 1, false));
    frames(5);
    const float reached = volume(0);
    hidePage();
    showPage();
    frames(kFps);
    EXPECT_FLOAT_EQ(volume(0), reached);
}

TEST_F(SoundOnEventTest, StopWithoutFadeStopsAtOnce) {
    sound.PlaySound();
    sound.StopSound();
    EXPECT_EQ(playing(sound.soundArray), (std::vector<bool>{false, false}));
}

TEST_F(SoundOnEventTest, StopWithFadeSilencesEverySourceOverTheFadeAndPutsItsVolumeBack) {
    sound.fadeOnStop = true;
    sound.fadeLength = 1;
    sound.PlaySound();
    sound.StopSound();
    frames(kFps / 2);
    EXPECT_EQ(playing(sound.soundArray), (std::vector<bool>{true, true}));
    // Halfway through, the sources are near 0.3 and 0.15, half of their own levels.
    EXPECT_LT(volume(0), 0.35f);
    EXPECT_LT(volume(1), 0.17f);
    EXPECT_GT(volume(1), 0.1f) << "each source fades from its own level";
    sound.StopSound();  // a second stop does not take the faded level as the one to return to
    // The two parts add up to kFps even if kFps is odd. The fade is over by then, so the second
    // stop did not start it afresh either.
    frames(kFps - kFps / 2);
    EXPECT_EQ(playing(sound.soundArray), (std::vector<bool>{false, false}));
    EXPECT_FLOAT_EQ(volume(0), 0.6f);
    EXPECT_FLOAT_EQ(volume(1), 0.3f);

    sound.fadeOnPlay = true;
    sound.PlaySound();
    frames(2 * kFps);
    EXPECT_FLOAT_EQ(volume(0), 0.6f) << "the next fade-in rises to the old level";
}

TEST_F(SoundOnEventTest, FadingStopInterruptedLeavesTheVolumesAsTheyWere) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
        bool playingAfter;
    };
    // The sources are outside the page, so in the hidden case it is the component that has to stop
    // them and restore their volumes.
    const std::vector<Case> cases = {
        {"played again", [this] { sound.PlaySound(); }, true},
        {"page hidden", [this] { hidePage(), showPage(); }, false},
        {"stopped without fade", [this] { sound.fadeOnStop = false, sound.StopSound(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound.fadeOnStop = true;
        sound.fadeLength = 1;
        sound.PlaySound();
        sound.StopSound();
        frames(10);
        c.interrupt();
        // Outlasts the one second fade, so a stop routine left running would have silenced the
        // replayed sources by now.
        frames(2 * kFps);
        EXPECT_EQ(playing(sound.soundArray), (std::vector<bool>{c.playingAfter, c.playingAfter}));
        EXPECT_FLOAT_EQ(volume(0), 0.6f);
        EXPECT_FLOAT_EQ(volume(1), 0.3f);
        sound.fadeOnStop = false;
        sound.StopSound();
    }
}

// The fade-in raises both sources towards 0.6, the first one's volume. A stop ten frames in
// restores that target and not the level reached, so the second source ends at 0.6 though it began
// at 0.3.
TEST_F(SoundOnEventTest, FadingStopDuringAFadeInReturnsToTheFadeInsLevel) {
    sound.fadeOnPlay = true;
    sound.fadeOnStop = true;
    sound.fadeLength = 1;
    sound.PlaySound();
    frames(10);
    sound.StopSound();
    frames(2 * kFps);
    EXPECT_EQ(playing(sound.soundArray), (std::vector<bool>{false, false}));
    EXPECT_FLOAT_EQ(volume(0), 0.6f);
    EXPECT_FLOAT_EQ(volume(1), 0.6f);
}

}  // namespace
