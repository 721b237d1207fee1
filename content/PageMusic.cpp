/*
 * Sets up one shared set of three music sources with their manager, then gives chosen pages a
 * component that plays on those same sources. buildMusic must run first, since addPageMusic copies
 * the source pointers out of the manager. The page targets and their scenes must exist by then as
 * well, because a page that is not found is passed over without a message.
 */
#include "content/PageMusic.h"

#include "app/AudioManagerScript.h"
#include "app/MainAudioManager.h"
#include "app/SettingsManager.h"
#include "content/assets/SoundBank.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace content {

namespace {

// One page with music. In the table below each entry sets exactly one of the two flags, which
// decides the song list the page gets.
struct PageMusicEntry {
    const char* target;
    bool game;
    bool findIt;
};

// Which pages play music of their own, as the book plan has it.
constexpr PageMusicEntry kPageMusic[] = {
    {"Page03", false, true}, {"Page05", false, true}, {"Page06", false, true}, {"BiopicPage", false, true},
    {"Page09", true, false}, {"Page11", true, false}, {"Page13", true, false}, {"Page15", true, false},
    {"Page17", false, true}, {"Page19", false, true}, {"Page23", false, true}, {"Page25", true, false},
    {"Page27", false, true}, {"Page29", false, true}, {"Page31", true, false}, {"Page33", false, true},
    {"Page35", false, true}, {"Page37", false, true}, {"Page41", false, true}, {"Page45", false, true},
    {"Page49", false, true},
};

engine::AudioSource& addMusicSource(engine::SceneObject& holder,
                                    const std::shared_ptr<engine::AudioMixerGroup>& output) {
    auto& source = holder.addComponent<engine::AudioSource>();
    music::prepareMusicSource(source);
    // Starts silent; something else has to raise the volume before this source is heard.
    source.setVolume(0);
    source.outputAudioMixerGroup = output;
    return source;
}

}  // namespace

MainAudioManager& buildMusic(engine::Scene& scene) {
    engine::SceneObject& holder = scene.createObject("MainAudioManager");
    const engine::SceneObject* settingsObject = scene.engine().find("SettingsManager");
    const SettingsManager* settings =
        settingsObject ? settingsObject->getComponent<SettingsManager>() : nullptr;
    // Without the settings object, its component or its mixer the group is null, and the three
    // sources are left with no output group.
    const std::shared_ptr<engine::AudioMixerGroup> output =
        settings && settings->appAudioMixer ? settings->appAudioMixer->findGroup("Music") : nullptr;
    // The main, gameplay and find-it sources, on the manager's own object and before it, so that
    // they are up when it wakes and starts the first song.
    engine::AudioSource& mainSource = addMusicSource(holder, output);
    engine::AudioSource& gameSource = addMusicSource(holder, output);
    engine::AudioSource& findItSource = addMusicSource(holder, output);
    auto& manager = holder.addComponent<MainAudioManager>();
    manager.mainSongs = musicSongs(scene.engine(), MusicLoop::Main);
    manager.mainAudioSource = &mainSource;
    manager.gameAudioSource = &gameSource;
    manager.findItAudioSource = &findItSource;
    return manager;
}

void addPageMusic(engine::SceneObject& master, MainAudioManager& mainMusic) {
    engine::Engine& engine = master.engine();
    for (const PageMusicEntry& entry : kPageMusic) {
        engine::SceneObject* target = master.find(entry.target);
        // The music goes on the target's first child, the page scene, so a target without children
        // is skipped.
        if (!target || target->childCount() == 0) continue;
        auto& pageMusic = target->child(0).addComponent<AudioManagerScript>();
        pageMusic.game = entry.game;
        pageMusic.findIt = entry.findIt;
        // Only the flagged list is filled: Page09 gets gameplay songs and an untouched
        // findItSongs, Page03 the reverse.
        if (entry.game) pageMusic.gameplaySongs = musicSongs(engine, MusicLoop::Gameplay);
        if (entry.findIt) pageMusic.findItSongs = musicSongs(engine, MusicLoop::FindIt);
        pageMusic.mainAudioSource = mainMusic.mainAudioSource;
        pageMusic.gameAudioSource = mainMusic.gameAudioSource;
        pageMusic.findItAudioSource = mainMusic.findItAudioSource;
        pageMusic.MainControl = &mainMusic;
    }
}

}  // namespace content
