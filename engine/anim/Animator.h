#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace engine {

// Runs an AnimatorController on its object: parameters, the current state, transitions, events
// and property tracks. The AnimatorSystem advances it in the late update, on scaled time or on
// unscaled time per animator. While disabled it holds still. Deactivating its object puts it
// back to the default state with default parameters, as a fresh animator.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // The stable hash of a parameter or state name.
    static int stringToHash(std::string_view name);

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    float speed = 1;  // playback speed of the whole animator, × each state's own speed
    UpdateMode updateMode = UpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void setController(std::shared_ptr<const AnimatorController> controller);
    void setController(AnimatorController controller) {
        setController(std::make_shared<const AnimatorController>(std::move(controller)));
    }

    // Parameters, by name or by stringToHash(name). Unknown names are ignored and read as 0/false.
    void setTrigger(std::string_view name) { setTrigger(stringToHash(name)); }
    void setTrigger(int hash);
    void resetTrigger(std::string_view name) { resetTrigger(stringToHash(name)); }
    void resetTrigger(int hash);
    bool isTriggerSet(std::string_view name) const { return isTriggerSet(stringToHash(name)); }
    bool isTriggerSet(int hash) const;
    void setBool(std::string_view name, bool value) { setBool(stringToHash(name), value); }
    void setBool(int hash, bool value);
    bool getBool(std::string_view name) const { return getBool(stringToHash(name)); }
    bool getBool(int hash) const;
    void setFloat(std::string_view name, float value) { setFloat(stringToHash(name), value); }
    void setFloat(int hash, float value);
    float getFloat(std::string_view name) const { return getFloat(stringToHash(name)); }
    float getFloat(int hash) const;
    void setInteger(std::string_view name, int value) { setInteger(stringToHash(name), value); }
    void setInteger(int hash, int value);
    int getInteger(std::string_view name) const { return getInteger(stringToHash(name)); }
    int getInteger(int hash) const;
    bool hasParameter(std::string_view name) const;

    // Jumps to a state. A negative normalised time keeps the current time when the state is
    // already playing and starts other states from 0. Layer -1 or 0: the only layer. Unknown
    // states are logged and ignored.
    void play(std::string_view stateName, int layer = -1, float normalizedTime = -1);
    void play(int stateHash, int layer = -1, float normalizedTime = -1);

    // Seconds into the current state (at speed 1).
    float playbackTime() const;
    void setPlaybackTime(float seconds);
    // Freezes the animator where it is (no advance, events or transitions) until the next play()
    // or until it is enabled again.
    void stopPlayback() { stopped_ = true; }
    bool isPlaybackStopped() const { return stopped_; }

    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer = 0) const;
    bool hasState(std::string_view stateName) const;

    // Handlers for events whose content names a function instead of binding one.
    void bindEvent(std::string functionName, std::function<void()> handler);

    // Advances by `deltaSeconds` of the animator's clock (the AnimatorSystem calls this).
    void advance(double deltaSeconds);
    // Applies the current state's property tracks to the objects now.
    void applyTracks();

    void onWake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct ParameterValue {
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };

    void resetToDefaults();
    void enterState(const AnimatorState* state, float normalizedTime);
    ParameterValue* parameter(int hash, AnimatorParameterType type);
    const ParameterValue* parameter(int hash, AnimatorParameterType type) const;
    bool conditionsHold(const AnimatorTransition& transition) const;
    void consumeTriggers(const AnimatorTransition& transition);
    bool tryTransitions(float previousNormalized);
    void fireEvents(float from, float to, bool includeFrom);
    void fireEvent(const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<int, ParameterValue> parameters_;
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    const AnimatorState* state_ = nullptr;
    float normalizedTime_ = 0;
    bool freshState_ = true;  // events at the entry time have not fired yet
    bool stopped_ = false;
    std::uint64_t stateGeneration_ = 0;  // changes on every state entry
};

}  // namespace engine
