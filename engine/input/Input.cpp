/*
 * Turns injected finger, key and mouse events into the state that the getters report for one
 * frame. The injectors only append to one queue; input() first ages last frame's state, then
 * applies the queue in order and carries over whatever would change the same finger, key or button
 * twice in a frame. While mouseAsTouch is on, the left mouse button queues finger events there
 * too. After the physics steps the frame's touches go to the UI, and a beginning touch it does not
 * take goes on to the 3D scene.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/TapRaycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}

// The pointer leads into touches_, so use it before the next input step changes that list. A
// finger lifted this frame is still found, with phase Ended or Canceled.
const Touch* Input::findTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::anyKey() const {
    const auto isSet = [](bool b) { return b; };
    if (std::any_of(held_.begin(), held_.end(), isSet) || std::any_of(mouseHeld_.begin(), mouseHeld_.end(), isSet))
        return true;
    // Lifted fingers stay listed for the frame in which they end, so they are left out here.
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

bool Input::anyKeyDown() const {
    const auto isSet = [](bool b) { return b; };
    if (std::any_of(down_.begin(), down_.end(), isSet) || std::any_of(mouseDown_.begin(), mouseDown_.end(), isSet))
        return true;
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void Input::pressFinger(int fingerId, Vec2 position) { pending_.push_back({EventKind::Press, fingerId, position}); }
void Input::moveFinger(int fingerId, Vec2 position) { pending_.push_back({EventKind::Move, fingerId, position}); }
void Input::releaseFinger(int fingerId) { pending_.push_back({EventKind::Release, fingerId, {}}); }
void Input::cancelFinger(int fingerId) { pending_.push_back({EventKind::Cancel, fingerId, {}}); }

void Input::tap(Vec2 position, int fingerId) {
    pressFinger(fingerId, position);
    releaseFinger(fingerId);
}

// True says only that the tap was queued: a UI element or a nearer collider at that point may
// still take it.
bool Input::tapObject(const SceneObject& object, int fingerId) {
    const std::optional<Vec2> point = screenPointOf(object);
    if (point) tap(*point, fingerId);
    return point.has_value();
}

std::optional<Vec2> Input::screenPointOf(const SceneObject& object) const {
    const Camera* camera = Camera::main(engine_);
    const Collider* collider = nullptr;
    for (const Collider* c : object.getComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled()) {
            collider = c;
            break;
        }
    if (!camera || !collider) return std::nullopt;
    const Vec3 screen = camera->worldToScreenPoint(collider->worldCenter());
    if (screen.z <= 0) return std::nullopt;
    return Vec2{screen.x, screen.y};
}

void Input::pressKey(KeyCode key) { pending_.push_back({EventKind::KeyDown, static_cast<int>(key), {}}); }
void Input::releaseKey(KeyCode key) { pending_.push_back({EventKind::KeyUp, static_cast<int>(key), {}}); }

void Input::tapKey(KeyCode key) {
    pressKey(key);
    releaseKey(key);
}

void Input::setMousePosition(Vec2 position) { pending_.push_back({EventKind::MouseMove, 0, position}); }
void Input::pressMouseButton(int button) { pending_.push_back({EventKind::MouseDown, button, {}}); }
void Input::releaseMouseButton(int button) { pending_.push_back({EventKind::MouseUp, button, {}}); }

void Input::advanceTouches() {
    // Ended touches must go before the phases are reset; otherwise they would turn Stationary and
    // stay in the list.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Only the marks of one frame are cleared; held_ and mouseHeld_ last until a release is
    // applied.
    down_ = {};
    up_ = {};
    mouseDown_ = {};
    mouseUp_ = {};
}

// True means the event is used up, which includes events dropped because they change nothing, such
// as a second key-down for a held key.
bool Input::apply(const Event& e, std::vector<int>& changedFingers, std::vector<int>& changedKeys) {
    auto touch = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    switch (e.kind) {
        case EventKind::Press:
            if (touch != touches_.end() && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled))
                return false;  // lifted this frame: the new touch begins in the next
            if (touch != touches_.end()) {  // already down: treat as a move
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                return true;
            }
            if (contains(changedFingers, e.id)) return false;
            touches_.push_back({e.id, e.position, {}, TouchPhase::Began, 1});
            changedFingers.push_back(e.id);
            return true;
        case EventKind::Move:
            if (touch == touches_.end()) return !contains(changedFingers, e.id);
            if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return false;
            // Began survives moves of its own frame, or the touch would never be seen to begin and
            // deliverTaps would not tap with it.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            // Moves within a frame add up, so the difference is taken before the position is
            // overwritten: x going 10, 13, 18 gives 3 + 5 = 8.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            return true;
        case EventKind::Release:
        case EventKind::Cancel:
            if (touch == touches_.end()) return !contains(changedFingers, e.id);
            // Moves are not entered in changedFingers, so a finger held from an earlier frame can
            // move and lift in the same frame and keeps its delta.
            if (contains(changedFingers, e.id)) return false;
            touch->phase = e.kind == EventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            changedFingers.push_back(e.id);
            return true;
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            const auto k = static_cast<std::size_t>(e.id);
            // A negative id turns into a huge unsigned number, so this one test covers both ends
            // of the range.
            if (k >= kKeyCount) return true;
            const bool pressing = e.kind == EventKind::KeyDown;
            if (held_[k] == pressing) return true;
            if (contains(changedKeys, e.id)) return false;
            held_[k] = pressing;
            (pressing ? down_ : up_)[k] = true;
            changedKeys.push_back(e.id);
            return true;
        }
        case EventKind::MouseMove:
            mousePosition_ = e.position;
            if (mouseAsTouch && mouseHeld_[0]) moveFinger(kMouseFingerId, e.position);
            return true;
        case EventKind::MouseDown:
        case EventKind::MouseUp: {
            if (!validButton(e.id)) return true;
            const auto b = static_cast<std::size_t>(e.id);
            const bool pressing = e.kind == EventKind::MouseDown;
            // Buttons 0, 1 and 2 become -1, -2 and -3, which cannot meet a key code, since those
            // start at 0.
            const int changeId = -1 - e.id;  // mouse buttons share the key list with negative ids
            if (mouseHeld_[b] == pressing) return true;
            if (contains(changedKeys, changeId)) return false;
            mouseHeld_[b] = pressing;
            (pressing ? mouseDown_ : mouseUp_)[b] = true;
            changedKeys.push_back(changeId);
            // The finger goes down where the last applied mouse move left the pointer. Its event
            // joins the end of pending_, which the loop in input() still reaches this frame.
            if (mouseAsTouch && b == 0) {
                if (pressing)
                    pressFinger(kMouseFingerId, mousePosition_);
                else
                    releaseFinger(kMouseFingerId);
            }
            return true;
        }
    }
    return true;
}

void Input::input() {
    advanceTouches();
    // Events that must wait keep their order, and so does everything after them for the same
    // finger or key; events that apply may queue more (the mouse acting as a finger), which are
    // read in this same pass.
    waiting_.clear();
    changedFingers_.clear();
    changedKeys_.clear();
    blockedFingers_.clear();
    blockedKeys_.clear();
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Event e = pending_[i];  // a copy: applying it may add to the list
        const bool isFinger = e.kind == EventKind::Press || e.kind == EventKind::Move ||
                              e.kind == EventKind::Release || e.kind == EventKind::Cancel;
        const int keyId = e.kind == EventKind::MouseDown || e.kind == EventKind::MouseUp ? -1 - e.id : e.id;
        std::vector<int>& blocked = isFinger ? blockedFingers_ : blockedKeys_;
        // A mouse move carries id 0, the same number as KeyCode::Escape. Leaving it out of the
        // blocking keeps a waiting Escape from holding up the pointer.
        const bool keyLike = !isFinger && e.kind != EventKind::MouseMove;
        // Down, up, down of one key in a single frame: the first down applies, the up waits and
        // blocks the key, so the second down waits too. Without the block it would meet a key
        // still held and be dropped, and the key would end up released.
        if (((isFinger || keyLike) && contains(blocked, isFinger ? e.id : keyId)) ||
            !apply(e, changedFingers_, changedKeys_)) {
            waiting_.push_back(e);
            if (isFinger || keyLike) blocked.push_back(isFinger ? e.id : keyId);
        }
    }
    // What waited becomes the start of the next frame's queue, ahead of anything injected later.
    // Swapping keeps the memory of both lists for reuse.
    pending_.clear();
    pending_.swap(waiting_);
}

void Input::afterFixedSteps() {
    deliverTaps();
}

void Input::deliverTaps() {
    EventSystem& ui = engine_.system<EventSystem>();
    // Handlers may inject input of their own; work from this frame's list as it stands.
    frameTouches_.assign(touches_.begin(), touches_.end());
    for (const Touch& touch : frameTouches_) {
        // The UI gets the touch in every phase, because clicks and drags depend on the later ones;
        // only the scene is limited to Began.
        const bool tookByUi = ui.handleTouch(touch);
        if (touch.phase != TouchPhase::Began || tookByUi) continue;
        if (tapObserver_)
            if (const Collider* target = TapRaycaster::colliderAt(engine_, touch.position))
                tapObserver_(target->object(), touch.position);
        TapRaycaster::tap(engine_, touch.position);
    }
}

}  // namespace engine
