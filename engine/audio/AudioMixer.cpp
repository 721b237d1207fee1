/*
 * Turns decibel settings into linear gain. A group stores no level of its own: gain() asks the
 * mixer for the parameter's current value, so groups that name the same parameter move together.
 * The mixer owns its groups while they refer back weakly, which avoids an ownership cycle.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

float AudioMixerGroup::gain() const {
    const auto mixer = mixer_.lock();
    return mixer && !volumeParameter_.empty() ? mixer->gainOf(volumeParameter_) : 1.f;
}

std::shared_ptr<AudioMixer> AudioMixer::create(std::string name, const std::vector<GroupSpec>& groups) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name = std::move(name);
    for (const GroupSpec& g : groups) {
        // weak_from_this() needs a shared_ptr that already owns the mixer, hence make_shared
        // above. Otherwise the groups would hold an empty pointer and stay at gain 1.
        mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(g.name, g.volumeParameter, mixer->weak_from_this()));
        // This entry makes the name known; setFloat refuses names that have none.
        if (!g.volumeParameter.empty()) mixer->parameters_[g.volumeParameter] = 0;
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::findGroup(std::string_view groupName) const {
    for (const auto& g : groups_)
        if (g->name() == groupName) return g;
    return nullptr;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    const auto it = parameters_.find(parameter);
    // NaN and infinities are refused too, and the old level stays.
    if (it == parameters_.end() || !std::isfinite(decibels)) return false;
    it->second = decibels;
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
    const auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view parameter) const {
    float value = 0;
    if (!getFloat(parameter, value)) return std::nullopt;
    return value;
}

void AudioMixer::clearFloat(std::string_view parameter) {
    if (auto it = parameters_.find(parameter); it != parameters_.end()) it->second = 0;
}

float AudioMixer::gainOf(std::string_view parameter) const {
    const auto value = getFloat(parameter);
    return value ? decibelsToGain(*value) : 1.f;
}

float AudioMixer::decibelsToGain(float decibels) {
    // The formula alone would still give 0.0001 at -80 dB. Above the cutoff, -20 dB gives 0.1 and
    // positive values amplify.
    if (decibels <= kSilenceDecibels) return 0;
    return std::pow(10.f, decibels / 20.f);
}

}  // namespace engine
