#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Asset.h"

namespace engine {

class AudioMixer;

// An output of the mixer that sources send to. Its loudness is the mixer parameter it exposes.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string volumeParameter, std::weak_ptr<const AudioMixer> mixer)
        : name_(std::move(name)), volumeParameter_(std::move(volumeParameter)), mixer_(std::move(mixer)) {}

    const std::string& name() const { return name_; }
    const std::string& volumeParameter() const { return volumeParameter_; }
    // Linear gain of the group now (1 when the mixer is gone or the group exposes nothing).
    float gain() const;

private:
    std::string name_;
    std::string volumeParameter_;
    std::weak_ptr<const AudioMixer> mixer_;
};

// Groups with exposed volume parameters in decibels: 0 dB is full level, -80 dB is silence,
// gain = 10^(dB / 20) in between.
class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kSilenceDecibels = -80;

    struct GroupSpec {
        std::string name;
        std::string volumeParameter;  // empty: the group exposes no volume
    };

    // Build through create(): the groups point back at their mixer.
    static std::shared_ptr<AudioMixer> create(std::string name, const std::vector<GroupSpec>& groups);

    std::shared_ptr<AudioMixerGroup> findGroup(std::string_view groupName) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposed parameters. Unknown names are refused (false), as the engine does.
    bool setFloat(std::string_view parameter, float decibels);
    bool getFloat(std::string_view parameter, float& decibels) const;
    std::optional<float> getFloat(std::string_view parameter) const;
    void clearFloat(std::string_view parameter);  // back to 0 dB
    float gainOf(std::string_view parameter) const;

    static float decibelsToGain(float decibels);

    AudioMixer() = default;  // use create()

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
