#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace engine {

class Engine;
class SceneObject;

// Touches, keys and the mouse for this frame. Front ends and tests inject what happens between
// frames; each frame's input step (before its physics steps) turns it into phases. After the
// physics steps, touches go to the UI and those that begin and find no UI element under them to
// the collider that the main camera sees there.
//
// A finger changes phase at most once per frame, so a press and a release injected together
// show as Began in one frame and Ended in the next (that is what tap() does).
class Input : public EngineSystem {
public:
    // The mouse's left button acts as this finger while mouseAsTouch is on.
    static constexpr int kMouseFingerId = 0;

    explicit Input(Engine& engine);

    // This frame's touches, in the order their fingers went down.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* findTouch(int fingerId) const;

    bool getKey(KeyCode key) const { return held_[index(key)]; }
    bool getKeyDown(KeyCode key) const { return down_[index(key)]; }
    bool getKeyUp(KeyCode key) const { return up_[index(key)]; }
    // Whether any key, mouse button or finger is held.
    bool anyKey() const;
    bool anyKeyDown() const;

    Vec2 mousePosition() const { return mousePosition_; }
    bool getMouseButton(int button) const { return validButton(button) && mouseHeld_[button]; }
    bool getMouseButtonDown(int button) const { return validButton(button) && mouseDown_[button]; }
    bool getMouseButtonUp(int button) const { return validButton(button) && mouseUp_[button]; }
    bool mouseAsTouch = true;

    // Injection, applied at the next frame's input step.
    void pressFinger(int fingerId, Vec2 position);
    void moveFinger(int fingerId, Vec2 position);
    void releaseFinger(int fingerId);
    void cancelFinger(int fingerId);
    // A finger goes down at the point and lifts one frame later.
    void tap(Vec2 position, int fingerId = 1);
    void tap(float x, float y) { tap(Vec2{x, y}); }
    // Taps the screen where the main camera sees the centre of the object's first collider.
    // False when there is no main camera, no active collider, or the point is behind the camera.
    bool tapObject(const SceneObject& object, int fingerId = 1);
    // Where the main camera sees the centre of the object's first active collider, or nothing.
    std::optional<Vec2> screenPointOf(const SceneObject& object) const;
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // Down in one frame, up in the next.
    void tapKey(KeyCode key);
    void setMousePosition(Vec2 position);
    void pressMouseButton(int button);
    void releaseMouseButton(int button);

    // Told of each tap that reaches a collider, before the collider's object hears it (recorders).
    using TapObserver = std::function<void(const SceneObject& tapped, Vec2 screenPoint)>;
    void setTapObserver(TapObserver observer) { tapObserver_ = std::move(observer); }
    const TapObserver& tapObserver() const { return tapObserver_; }

    void input() override;
    void afterFixedSteps() override;

private:
    enum class EventKind { Press, Move, Release, Cancel, KeyDown, KeyUp, MouseDown, MouseUp, MouseMove };
    struct Event {
        EventKind kind;
        int id;  // finger, key or mouse button
        Vec2 position;
    };
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }
    static bool validButton(int button) { return button >= 0 && button < 3; }

    void advanceTouches();
    // Applies one event; false when it has to wait for the next frame.
    bool apply(const Event& event, std::vector<int>& changedFingers, std::vector<int>& changedKeys);
    void deliverTaps();

    Engine& engine_;
    std::vector<Touch> touches_;
    std::vector<Event> pending_;  // in the order injected
    // The input step's working lists, kept from frame to frame so that a frame allocates nothing.
    std::vector<Event> waiting_;
    std::vector<int> changedFingers_;
    std::vector<int> changedKeys_;
    std::vector<int> blockedFingers_;
    std::vector<int> blockedKeys_;
    std::vector<Touch> frameTouches_;
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> up_{};
    Vec2 mousePosition_;
    std::array<bool, 3> mouseHeld_{};
    std::array<bool, 3> mouseDown_{};
    std::array<bool, 3> mouseUp_{};
    TapObserver tapObserver_;
};

}  // namespace engine
