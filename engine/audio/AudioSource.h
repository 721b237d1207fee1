#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip on its object. Playback advances in real (unscaled) time × pitch, so game pauses do
// not stop sound; the listener pause does, unless the source ignores it. Disabling the source
// stops it; playOnAwake starts it each time it becomes active and enabled.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float pitch = 1;  // playback rate; 2 plays twice as fast
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    bool ignoreListenerPause = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1

    void play();  // from the start of the clip
    void pause();
    void unPause();
    void stop();
    // A fire-and-forget copy of `clip` on this source's output at volume × volumeScale.
    void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

    // Playing and not paused by pause(). The listener pause holds the position but still counts
    // as playing.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }  // seconds into the clip
    void setTime(double seconds);
    // Whether the source is heard now and how loudly (volume × mixer group, 0 under the listener
    // pause or when muted).
    float effectiveGain() const;
    bool isAudible() const { return effectiveGain() > 0 && isPlaying() && clip; }

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        double time = 0;
        std::uint64_t id = 0;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // Changes whenever playback restarts, so an output can tell a new play from a continued one.
    std::uint64_t playId() const { return playId_; }

    // Moves playback on by `realSeconds` (the audio system calls this every frame).
    void advance(double realSeconds, bool listenerPaused);

    void onEnable() override;
    void onDisable() override;

private:
    void startPlayback();

    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    std::uint64_t playId_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
