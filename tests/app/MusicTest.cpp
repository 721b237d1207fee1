/*
 * Checks how music passes between the main scene and the book's pages. Showing a page object fades
 * the main source down and lets the page's song rise; hiding it hands control back to
 * MainAudioManager. Both scripts drive the same three sources, so their volumes show which one is
 * in charge. A test calls start() first, then settle() if it needs loud main music, and then shows
 * or hides the page. Stepping fixed frames makes the volumes predictable.
 */
#include <gtest/gtest.h>

#include "app/AudioManagerScript.h"
#include "app/MainAudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Time.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

// The frame length the expectations count with, so 35 steps make one second.
constexpr float kFrame = 1.f / 35;

// The main manager with its three sources (on its own object, as in the main scene), and one page scene with
// its own music, hidden until a test shows it. Songs are silent clips of a given length.
class MusicTest : public ::testing::Test {
protected:
    engine::HeadlessPlayer player{99};
    engine::Engine& engine = player.engine();
    engine::Scene& scene = player.createScene("Main");
    engine::SceneObject& holder = scene.createObject("MainAudioManager");
    engine::SceneObject& page = scene.createObject("Scene");
    // The initializer adds a component to the holder, so the player, scene and holder have to be
    // declared above it.
    AudioSource& mainSource = addSource();
    AudioSource& gameSource = addSource();
    AudioSource& findItSource = addSource();
    MainAudioManager* manager = nullptr;
    AudioManagerScript* pageMusic = nullptr;

    // Hidden before its music script is added, so the script first runs when a test shows the
    // page.
    MusicTest() { page.setActive(false); }

    AudioSource& addSource() {
        // An inactive holder keeps the sources and the manager asleep until start() has wired
        // them.
        holder.setActive(false);
        auto& source = holder.addComponent<AudioSource>();
        music::prepareMusicSource(source);
        source.ignoreListenerPause = false;  // the manager sees to that
        return source;
    }

    // The index goes into the clip's name, which lets a test identify a song by name.
    static music::SongList songs(const char* prefix, int count, double seconds = 60) {
        music::SongList list;
        for (int i = 0; i < count; ++i)
            list.push_back(AudioClip::silent(prefix + std::to_string(i), seconds));
        return list;
    }

    void start(bool game, bool findIt, music::SongList gameplay = songs("Game", 2),
               music::SongList found = songs("FindIt", 2)) {
        manager = &holder.addComponent<MainAudioManager>();
        manager->mainSongs = songs("Main", 3);
        manager->mainAudioSource = &mainSource;
        manager->gameAudioSource = &gameSource;
        manager->findItAudioSource = &findItSource;
        // Wakes the manager with its songs and sources in place; earlier it would have nothing to
        // play. The page stays hidden, so its script can still be wired below.
        holder.setActive(true);
        pageMusic = &page.addComponent<AudioManagerScript>();
        pageMusic->game = game;
        pageMusic->findIt = findIt;
        pageMusic->gameplaySongs = std::move(gameplay);
        pageMusic->findItSongs = std::move(found);
        pageMusic->mainAudioSource = &mainSource;
        pageMusic->gameAudioSource = &gameSource;
        pageMusic->findItAudioSource = &findItSource;
        pageMusic->MainControl = manager;
    }

    // Brings the main music up to (nearly) full volume.
    void settle() {
        player.step(35 * 12);
        // A failed assertion here leaves settle() only; the calling test goes on.
        ASSERT_GT(mainSource.volume(), 0.99f);
    }
};

TEST_F(MusicTest, WakingStartsARandomMainSongAtZeroThatRisesAndIgnoresTheListenerPause) {
    start(true, false);
    EXPECT_TRUE(manager->updateIsMain);
    EXPECT_TRUE(mainSource.isPlaying());
    EXPECT_FLOAT_EQ(mainSource.volume(), 0);
    // The song is random, so the test compares against the choice the manager recorded.
    EXPECT_EQ(mainSource.clip, manager->mainSongs[static_cast<std::size_t>(manager->mainSongChoice)]);
    for (const AudioSource* source : {&mainSource, &gameSource, &findItSource})
        EXPECT_TRUE(source->ignoreListenerPause);
    player.step();
    EXPECT_NEAR(mainSource.volume(), kFrame, 1e-5);
}

// The whole game-page round trip, paused as during a scan loss: the fades run on real time and
// the music stays audible under the listener pause.
TEST_F(MusicTest, GamePageTakesOverAndHandsBackAtTheThresholdsWhilePaused) {
    start(true, false);
    settle();
    // Time and listener are stopped before the page appears, so the whole exchange has to work
    // without scaled time.
    engine.time().setTimeScale(0);
    engine.system<engine::AudioSystem>().setListenerPaused(true);

    page.setActive(true);
    EXPECT_FALSE(manager->updateIsMain);
    EXPECT_TRUE(pageMusic->updateIsGame);
    EXPECT_TRUE(gameSource.isPlaying());
    EXPECT_FLOAT_EQ(gameSource.volume(), 0);
    int quietFrames = 0;
    // A frame multiplies the main volume by 1 - (1/35) / 0.8, which is 27/28. From full volume it
    // takes about 34 frames to fall below 0.3, and the game song has to stay silent until then.
    while (mainSource.volume() >= 0.3f) {
        const float before = mainSource.volume();
        player.step();
        EXPECT_NEAR(mainSource.volume(), before * (1 - kFrame / 0.8f), 1e-5);
        if (mainSource.volume() >= 0.3f) {
            EXPECT_FLOAT_EQ(gameSource.volume(), 0);
        }
        // Ends the test if the fade stalls, since the loop would otherwise never finish.
        ASSERT_LT(++quietFrames, 100);
    }
    // The frame the main music fell below 0.3 already lets the game music rise by one step.
    EXPECT_NEAR(gameSource.volume(), kFrame, 1e-5);
    player.step(35 * 10);
    EXPECT_GT(gameSource.volume(), 0.99f);
    // The volume alone would not reveal a source muted by the listener pause, so the resulting
    // gain is checked too.
    EXPECT_GT(gameSource.effectiveGain(), 0.99f);

    page.setActive(false);
    EXPECT_TRUE(manager->updateIsMain);
    EXPECT_TRUE(mainSource.isPlaying());
    // The main song is playing again but has to wait at zero until the game song drops below 0.3.
    EXPECT_FLOAT_EQ(mainSource.volume(), 0);
    while (gameSource.volume() >= 0.3f) {
        player.step();
        if (gameSource.volume() >= 0.3f) {
            EXPECT_FLOAT_EQ(mainSource.volume(), 0);
        }
    }
    // The loop ends in the very frame the game song crosses 0.3, and the main song has already
    // risen in it.
    EXPECT_GT(mainSource.volume(), 0);
    player.step(35 * 20);
    EXPECT_GT(mainSource.volume(), 0.99f);
    // The game song is only faded, never stopped.
    EXPECT_TRUE(gameSource.isPlaying());
    EXPECT_LT(gameSource.volume(), 0.01f);
}

// The hand-back multiplies the find-it volume by 34/35 per frame, a slower fade than the main
// music's 27/28. From full volume it reaches 0.2 after about 56 frames.
TEST_F(MusicTest, HandBackStopsTheFindItSongAtTwoTenths) {
    start(false, true);
    settle();
    page.setActive(true);
    player.step(35 * 10);
    ASSERT_GT(findItSource.volume(), 0.99f);
    page.setActive(false);
    float before = findItSource.volume();
    while (findItSource.isPlaying()) {
        before = findItSource.volume();
        player.step();
        // The volume has to fall in each frame, the stopping one included, which also keeps the
        // loop from running forever.
        ASSERT_LT(findItSource.volume(), before);
    }
    // These two checks enclose the threshold: the last volume heard lies above 0.2, and one more
    // fade step reaches it. That leaves a range from 0.2 to about 0.206.
    EXPECT_GT(before, 0.2f);
    EXPECT_LE(before * (1 - kFrame), 0.2f + 1e-5f);
}

TEST_F(MusicTest, AFindItSongStillPlayingIsNeitherRestartedNorSilencedWhenAPageTakesOverAgain) {
    start(false, true);
    settle();
    page.setActive(true);
    player.step(35 * 10);
    page.setActive(false);
    // Three fade steps leave about 0.92 of the volume, well above the stopping point, so the song
    // is still playing when the page returns.
    player.step(3);
    const float fading = findItSource.volume();
    const double position = findItSource.time();
    page.setActive(true);
    EXPECT_TRUE(findItSource.isPlaying());
    // No frame runs between showing the page and these checks, so volume and position must match
    // exactly; a restart would reset them.
    EXPECT_FLOAT_EQ(findItSource.volume(), fading);
    EXPECT_DOUBLE_EQ(findItSource.time(), position);
}

// Found straight after a game page, a hunt page fades the gameplay song out while its own rises,
// and the other way round the find-it song fades out and stops.
TEST_F(MusicTest, APageFoundStraightAfterAnotherFadesOutTheMusicItDoesNotPlay) {
    start(true, false);
    engine::SceneObject& huntPage = scene.createObject("HuntScene");
    // Hidden before the script is added, so it does not take over the music while still unwired.
    huntPage.setActive(false);
    auto& huntMusic = huntPage.addComponent<AudioManagerScript>();
    huntMusic.findIt = true;
    huntMusic.findItSongs = songs("FindIt", 2);
    huntMusic.mainAudioSource = &mainSource;
    huntMusic.gameAudioSource = &gameSource;
    huntMusic.findItAudioSource = &findItSource;
    huntMusic.MainControl = manager;
    settle();
    page.setActive(true);
    player.step(35 * 10);
    ASSERT_GT(gameSource.volume(), 0.99f);

    // Both changes happen without a frame between them, so the main manager gains and loses
    // control before it can raise its own song.
    page.setActive(false);
    huntPage.setActive(true);
    player.step(35 * 10);
    EXPECT_LT(gameSource.volume(), 0.01f);
    EXPECT_GT(findItSource.volume(), 0.99f);
    EXPECT_LT(mainSource.volume(), 0.01f);

    huntPage.setActive(false);
    page.setActive(true);
    // Three seconds are enough for the find-it song to fade and stop, while the game song gets ten
    // seconds in all to return to full volume.
    player.step(35 * 3);
    EXPECT_FALSE(findItSource.isPlaying());
    player.step(35 * 7);
    EXPECT_GT(gameSource.volume(), 0.99f);
}

// The game and find-it parts each apply the main fade, so one frame multiplies the volume by 27/28
// twice, to about 0.93 of what it was.
TEST_F(MusicTest, BothKindsOnOnePageFadeTheMainMusicTwicePerFrame) {
    start(true, true);
    settle();
    page.setActive(true);
    const float before = mainSource.volume();
    player.step();
    const float once = 1 - kFrame / 0.8f;
    EXPECT_NEAR(mainSource.volume(), before * once * once, 1e-5);
}

TEST_F(MusicTest, AOneSongListPlaysThatSongAgainEachTimeItEnds) {
    start(true, false, songs("Only", 1, 0.5));
    page.setActive(true);
    EXPECT_EQ(gameSource.clip, pageMusic->gameplaySongs.front());
    for (int round = 0; round < 3; ++round) {
        // One second is twice the length of the clip, so it ends within each round. A position
        // below 0.5 on a playing source shows that it began again.
        player.step(35);
        EXPECT_TRUE(gameSource.isPlaying());
        EXPECT_EQ(gameSource.clip, pageMusic->gameplaySongs.front());
        EXPECT_LT(gameSource.time(), 0.5);
    }
}

// The drawn song is where the list goes on from: it plays once more, then the list cycles.
TEST_F(MusicTest, SongListsCycleInOrderFromTheDrawnSong) {
    start(true, false, songs("Short", 3, 0.2));
    page.setActive(true);
    const int drawn = pageMusic->gameplaySongChoice;
    std::vector<std::string> heard{gameSource.clip->name};
    // The play id changes with each start, so a song that follows itself is counted; comparing
    // clips would miss it.
    std::uint64_t play = gameSource.playId();
    // A 0.2 second song lasts about 7 frames, so 70 frames leave ample room for five plays. The
    // frame limit ends the loop if the songs stop changing.
    for (int frame = 0; frame < 35 * 2 && heard.size() < 5; ++frame) {
        player.step();
        if (gameSource.playId() != play) {
            play = gameSource.playId();
            heard.push_back(gameSource.clip->name);
        }
    }
    // With song 1 drawn, the order is 1, 1, 2, 0, 1.
    const std::vector<std::string> expected = {
        "Short" + std::to_string(drawn), "Short" + std::to_string(drawn),
        "Short" + std::to_string((drawn + 1) % 3), "Short" + std::to_string((drawn + 2) % 3),
        "Short" + std::to_string(drawn)};
    EXPECT_EQ(heard, expected);
}

TEST_F(MusicTest, EmptySongListsLeaveTheSourcesSilent) {
    start(true, true, {}, {});
    // Cleared after the manager has woken with songs, so the hand-back below is what meets the
    // empty list.
    manager->mainSongs.clear();
    page.setActive(true);
    player.step(35);
    page.setActive(false);
    player.step(35);
    EXPECT_FALSE(gameSource.isPlaying());
    EXPECT_FALSE(findItSource.isPlaying());
}

}  // namespace
