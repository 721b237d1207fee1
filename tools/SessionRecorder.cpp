/*
 * Watches a running engine and writes what happens as scenario lines with waits between them.
 * begin() takes a snapshot of the page states and hooks into taps and clicks; the per-frame
 * callbacks then compare against that snapshot and poll the keys. Two counters drive the timing:
 * completed_ counts session frames, replayed_ the frames that the written lines will take, and
 * their difference is the wait due before the next line. open() must succeed before begin(), and
 * finish() unhooks the observers.
 */
#include "tools/SessionRecorder.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileAccess.h"
#include "engine/ui/Button.h"
#include "tracking/ImageTargetBehaviour.h"

namespace {

std::string quoted(const std::string& word) {
    // An empty word needs quotes or split() would lose it, and a # at the start would turn the
    // rest of the line into a comment.
    if (!word.empty() && word.find_first_of(" \t\"#\\") == std::string::npos) return word;
    std::string out = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + "\"";
}

std::string number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

bool SessionRecorder::open(const std::string& path, std::string& error) {
    path_ = path;
    lines_ = {"# Recorded by muddle --record; replay with: muddle --headless --scenario " + path};
    // Writing the header at once shows early whether the path is usable. On failure path_ is
    // emptied, which makes begin() do nothing.
    if (write()) return true;
    path_.clear();
    error = "cannot write the recording " + path;
    return false;
}

void SessionRecorder::begin() {
    if (path_.empty() || recording_) return;
    recording_ = true;
    states_.clear();
    // Pages already in view become the baseline, so only later changes produce lines.
    for (const tracking::ImageTargetBehaviour* target :
         engine_.findObjectsOfType<tracking::ImageTargetBehaviour>())
        states_[target->trackedName()] = static_cast<int>(target->currentStatus());
    completed_ = replayed_ = 0;
    caughtUp_ = false;
    // Both observers capture this, so the recorder must stay alive until finish() clears them.
    engine_.system<engine::Input>().setTapObserver(
        [this](const engine::SceneObject& object, engine::Vec2 point) { objectTapped(object, point); });
    engine_.system<engine::EventSystem>().setClickObserver(
        [this](const engine::Button& button) { recordBetweenFrames("click", button.object()); });
}

bool SessionRecorder::finish() {
    if (!recording()) return true;
    // The trailing wait makes the replay run as long as the session did; there is none if the last
    // verb already reaches past the end.
    if (completed_ > replayed_) lines_.push_back("frames " + std::to_string(completed_ - replayed_));
    replayed_ = completed_;
    const bool written = write();
    engine_.system<engine::Input>().setTapObserver({});
    engine_.system<engine::EventSystem>().setClickObserver({});
    recording_ = false;
    // wrote_ remembers a failed write from earlier, even when this last one succeeds.
    return written && wrote_;
}

void SessionRecorder::input() {
    inFrame_ = true;
}

void SessionRecorder::afterFixedSteps() {
    if (recording()) catchUp();
}

void SessionRecorder::endOfFrame() {
    if (recording()) {
        // Must come before the count goes up, because add() takes the current frame to be
        // completed_ + 1.
        catchUp();
        ++completed_;
    }
    caughtUp_ = false;
    inFrame_ = false;
}

void SessionRecorder::add(const std::string& line, int framesTaken) {
    // This frame is completed_ + 1; the verb's first frame must be it.
    const long long wait = completed_ - replayed_;
    if (wait > 0) lines_.push_back("frames " + std::to_string(wait));
    lines_.push_back(line);
    // With completed_ 10 and replayed_ 4, a tap writes "frames 6" and its own line, and replayed_
    // becomes 12. A page found one frame later then has a wait of -1, so it gets no "frames" line
    // and replays in frame 13 instead of 12.
    replayed_ = std::max(replayed_, completed_) + framesTaken;
    if (!write()) wrote_ = false;
}

void SessionRecorder::catchUp() {
    // The first caller in a frame does the work and later calls return. A page change after that
    // is picked up in the next frame, since states_ still holds the old value.
    if (caughtUp_ || !inFrame_) return;
    caughtUp_ = true;
    std::vector<std::pair<std::string, int>> changes;
    for (const tracking::ImageTargetBehaviour* target :
         engine_.findObjectsOfType<tracking::ImageTargetBehaviour>()) {
        const int state = static_cast<int>(target->currentStatus());
        // try_emplace leaves a known state alone, so the old value can be compared; a new target
        // is stored with its present state even if it is skipped below.
        auto [known, added] = states_.try_emplace(target->trackedName(), state);
        if (!added && known->second == state) continue;
        if (added && state == 0) continue;  // a page target that came with a scene, not yet seen
        known->second = state;
        changes.emplace_back(target->trackedName(), state);
    }
    // A lone change to one of these two states gets its own verb; several changes, or another
    // state, share one "state" line of name and number pairs. Separate lines would take a frame
    // each.
    if (changes.size() == 1 && changes[0].second == static_cast<int>(tracking::TrackingState::Tracked)) {
        add("find " + changes[0].first, 1);
    } else if (changes.size() == 1 &&
               changes[0].second == static_cast<int>(tracking::TrackingState::NoPose)) {
        add("lose " + changes[0].first, 1);
    } else if (!changes.empty()) {
        // All in the one frame, as the tracker reported them (a page lost as another is found).
        std::string line = "state";
        for (const auto& [target, state] : changes) line += " " + target + " " + std::to_string(state);
        add(line, 1);
    }
    const engine::Input& input = engine_.system<engine::Input>();
    for (int k = 0; k < static_cast<int>(engine::KeyCode::Count); ++k) {
        const auto key = static_cast<engine::KeyCode>(k);
        // The number keys choose pages in the window: they are recorded as the finds they make.
        const bool digit = key >= engine::KeyCode::Alpha0 && key <= engine::KeyCode::Alpha9;
        // Two keys pressed in the same frame become two lines, the second replayed two frames
        // after the first.
        if (!digit && input.getKeyDown(key)) add("key " + std::string(engine::keyCodeName(key)), 2);
    }
}

void SessionRecorder::objectTapped(const engine::SceneObject& object, engine::Vec2 screenPoint) {
    // Puts this frame's page changes and keys ahead of the tap, so the replay meets them in that
    // order.
    catchUp();
    const std::string path = pathOf(object);
    // Without a path that finds the object again, the tap goes where the finger went.
    if (path.empty())
        add("tap " + number(screenPoint.x) + " " + number(screenPoint.y), 2);
    else
        add("tap-object " + quoted(path), 2);
}

void SessionRecorder::recordBetweenFrames(const std::string& verb, const engine::SceneObject& object,
                                          const std::vector<std::string>& arguments) {
    if (!recording()) return;
    catchUp();
    const std::string path = pathOf(object);
    if (path.empty()) {
        // Replay skips this note, so it takes no frames and leaves replayed_ alone. It reaches the
        // file with the next write.
        lines_.push_back("# " + verb + " on " + quoted(object.name()) + ", which no path finds again");
        return;
    }
    std::string line = verb + " " + quoted(path);
    for (const std::string& argument : arguments) line += " " + quoted(argument);
    addBetweenFrames(line);
}

void SessionRecorder::addBetweenFrames(const std::string& line) {
    // Replayed at once, between frames: just before the frame it happened in.
    const long long wait = completed_ - replayed_;
    if (wait > 0) lines_.push_back("frames " + std::to_string(wait));
    // Unlike add(), no frames are added for the verb itself: with completed_ 10 and replayed_ 4,
    // "frames 6" is written and replayed_ becomes 10.
    replayed_ = std::max(replayed_, completed_);
    lines_.push_back(line);
    if (!write()) wrote_ = false;
}

std::string SessionRecorder::pathOf(const engine::SceneObject& object) const {
    std::string path = object.name();
    for (const engine::SceneObject* parent = object.parent(); parent; parent = parent->parent())
        path = parent->name() + "/" + path;
    // When objects share a path, the lookup may return another one; comparing addresses catches
    // that, and callers then get an empty path.
    return engine_.find(path) == &object ? path : std::string();
}

bool SessionRecorder::write() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    return engine::FileAccess::writeAll(path_, text);
}
