/*
 * Turns what happens in the engine into scenario lines and keeps two clocks to place them:
 * completed_ counts finished frames, replayed_ the frames the lines so far take to replay. open()
 * writes the starting state, begin() takes baselines of page states, texts and screen size, and
 * finish() writes the last wait. In between, input() compares screen size and texts with those
 * baselines, and endOfFrame() records pages, keys and touches. Events inside a frame go through
 * add(), those between frames through addBetweenFrames(); both insert the waits and write the file
 * again.
 */
#include "tools/SessionRecorder.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileAccess.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "tools/RecordingStart.h"
#include "tracking/ImageTargetBehaviour.h"

namespace {

// A scenario line holds at most 64 KB; a progress file larger than that stays out of the start.
constexpr std::size_t kMaxQuotedBytes = 60 * 1024;

// A plain word such as Menu/Play stays bare, while Play button gains quotes because of its space.
// An empty word becomes a pair of quotes, so that it still shows in the line.
std::string quoted(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\"#\\\n") == std::string::npos) return word;
    std::string out = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + "\"";
}

// Screen points as the scenario reads them back: to the float's full precision.
std::string number(float value) {
    // Nine significant digits are enough to bring any float back exactly: 0.1f is written as
    // 0.100000001. The stream's default of six could move a point slightly on replay.
    std::ostringstream out;
    out.precision(9);
    out << value;
    return out.str();
}

std::string point(engine::Vec2 p) { return number(p.x) + " " + number(p.y); }

// Only text a scenario line can carry: no control characters but tabs and line ends.
bool fitsALine(const std::string& bytes) {
    // The bytes are compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be
    // negative and look like control characters. A carriage return does count as one, so a file
    // with CRLF line ends is left out.
    return bytes.size() <= kMaxQuotedBytes && std::none_of(bytes.begin(), bytes.end(), [](char c) {
               const auto u = static_cast<unsigned char>(c);
               return (u < 0x20 && c != '\n' && c != '\t') || u == 0x7F;
           });
}

}  // namespace

bool SessionRecorder::open(const std::string& path, std::string& error) {
    // Set first because write() reads it, and cleared again on failure: an empty path_ is what
    // makes begin() do nothing.
    path_ = path;
    lines_ = {"# Recorded by muddle --record; replay with: muddle --headless --data-dir FRESH-FOLDER --scenario " +
                  path,
              "seed " + std::to_string(engine_.seed())};
    for (const RecordingStart::File& file : RecordingStart::progressFiles(engine_.persistentDataPath())) {
        if (fitsALine(file.bytes))
            lines_.push_back("start-file " + quoted(file.name) + " " + quoted(file.bytes));
        else
            lines_.push_back("# " + file.name + " is too large (or not text) to record: the replay starts without it");
    }
    if (write()) return true;
    path_.clear();
    error = "cannot write the recording " + path;
    return false;
}

void SessionRecorder::begin() {
    if (path_.empty() || recording_) return;
    recording_ = true;
    states_.clear();
    for (const tracking::ImageTargetBehaviour* target :
         engine_.findObjectsOfType<tracking::ImageTargetBehaviour>())
        states_[target->trackedName()] = static_cast<int>(target->currentStatus());
    completed_ = replayed_ = 0;
    presses_.clear();
    hits_.clear();
    // A size of 0 by 0 differs from any real one, so recordScreen() writes the size at once. The
    // two counters must be zero by then, because addBetweenFrames() works out its wait from them.
    screen_ = {0, 0};
    recordScreen();
    rememberTexts();
    engine_.system<engine::Input>().setTapObserver([this](const engine::SceneObject& object, engine::Vec2 at) {
        hits_.emplace_back(at, pathOf(engine_, object));
    });
}

bool SessionRecorder::finish() {
    if (!recording()) return true;
    // Fingers still down at the end were holds.
    for (const auto& [finger, press] : presses_)
        add("hold " + point(press.point) + " " + std::to_string(finger), 1, press.frame);
    presses_.clear();
    // Waits are otherwise written only in front of an event, so idle frames at the end are added
    // here: with completed_ at 50 and replayed_ at 42 the line is "frames 8".
    if (completed_ > replayed_) lines_.push_back("frames " + std::to_string(completed_ - replayed_));
    replayed_ = completed_;
    const bool written = write();
    // The observer captured this recorder's address, so it is replaced by an empty one as soon as
    // recording ends.
    engine_.system<engine::Input>().setTapObserver({});
    recording_ = false;
    return written && wrote_;
}

void SessionRecorder::input() {
    if (!recording()) return;
    // What changed since the last frame ended came from outside the frames: the window's size,
    // typing.
    recordScreen();
    recordTyping();
}

void SessionRecorder::endOfFrame() {
    if (!recording()) return;
    // Settling comes first: it deals with the presses of the frame before, whose lines must
    // precede this frame's, and it empties presses_ before recordTouches() adds new ones. The
    // texts are remembered at the end so that changes made during the frame do not look like
    // typing to the next input().
    const std::set<int> tapped = settlePresses();
    recordTracking();
    recordKeys();
    recordTouches(tapped);
    rememberTexts();
    hits_.clear();
    // Raised last, so that everything above sees completed_ as the number of the current frame,
    // counted from 0.
    ++completed_;
}

void SessionRecorder::add(const std::string& line, int framesTaken, long long frame) {
    // With replayed_ at 3, a tap begun in frame 10 writes "frames 7", then the tap, and leaves
    // replayed_ at 12. If replayed_ is already past the frame, no wait is written and the line
    // simply follows the one before.
    const long long wait = frame - replayed_;
    if (wait > 0) lines_.push_back("frames " + std::to_string(wait));
    lines_.push_back(line);
    replayed_ = std::max(replayed_, frame) + framesTaken;
    if (!write()) wrote_ = false;
}

void SessionRecorder::addBetweenFrames(const std::string& line) {
    // Replayed at once, between frames: just before the frame after the last one finished.
    const long long wait = completed_ - replayed_;
    if (wait > 0) lines_.push_back("frames " + std::to_string(wait));
    // The line itself takes no frames, so replayed_ only catches up with completed_, or stays
    // ahead when earlier verbs already run past it.
    replayed_ = std::max(replayed_, completed_);
    lines_.push_back(line);
    if (!write()) wrote_ = false;
}

void SessionRecorder::recordTracking() {
    std::vector<std::pair<std::string, int>> changes;
    for (const tracking::ImageTargetBehaviour* target :
         engine_.findObjectsOfType<tracking::ImageTargetBehaviour>()) {
        const int state = static_cast<int>(target->currentStatus());
        // A target met for the first time is entered with its present state, so `added` has to be
        // checked as well: a new target that already has a state other than 0 is still a change to
        // record.
        auto [known, added] = states_.try_emplace(target->trackedName(), state);
        if (!added && known->second == state) continue;
        if (added && state == 0) continue;  // a page target that came with a scene, not yet seen
        known->second = state;
        changes.emplace_back(target->trackedName(), state);
    }
    // A single find or lose has a verb of its own. Two of them would take a frame each and drift
    // apart, so several changes, or one to some other state, share one "state" line.
    if (changes.size() == 1 && changes[0].second == static_cast<int>(tracking::TrackingState::Tracked)) {
        add("find " + changes[0].first, 1, completed_);
    } else if (changes.size() == 1 &&
               changes[0].second == static_cast<int>(tracking::TrackingState::NoPose)) {
        add("lose " + changes[0].first, 1, completed_);
    } else if (!changes.empty()) {
        // All in the one frame, as the tracker reported them (a page lost as another is found).
        std::string line = "state";
        for (const auto& [target, state] : changes) line += " " + target + " " + std::to_string(state);
        add(line, 1, completed_);
    }
}

void SessionRecorder::recordKeys() {
    const engine::Input& input = engine_.system<engine::Input>();
    for (int k = 0; k < static_cast<int>(engine::KeyCode::Count); ++k) {
        const auto key = static_cast<engine::KeyCode>(k);
        // The number keys choose pages in the window: they are recorded as the finds they make.
        const bool digit = key >= engine::KeyCode::Alpha0 && key <= engine::KeyCode::Alpha9;
        // Two keys in frame 10 replay one after the other: the first moves replayed_ from 10 to
        // 12, the second to 14. Lines from frames 11 to 14 then follow without a wait until the
        // clocks meet again.
        if (!digit && input.getKeyDown(key)) add("key " + std::string(engine::keyCodeName(key)), 2, completed_);
    }
}

std::set<int> SessionRecorder::settlePresses() {
    std::set<int> tapped;
    // A finger that went down in the frame before and lifts now where it went down is a tap
    // (replayed by `tap`, finger 1, as the mouse's or the first finger's); any other is a hold.
    const engine::Input& input = engine_.system<engine::Input>();
    // Every press is settled and erased here, one frame after it began, so presses_ never holds
    // one for longer. The loop step does the erasing, which keeps `finger` and `press` valid
    // throughout the body.
    for (auto it = presses_.begin(); it != presses_.end(); it = presses_.erase(it)) {
        const auto& [finger, press] = *it;
        const engine::Touch* touch = input.findTouch(finger);
        const bool lifted = touch && touch->phase == engine::TouchPhase::Ended;
        if (lifted && press.frame + 1 == completed_ && touch->position == press.point &&
            (finger == engine::Input::kMouseFingerId || finger == 1) && !input.findTouch(finger == 1 ? 0 : 1)) {
            // The tap covers both frames: pressed in frame 4 and lifted in frame 5, it is added at
            // frame 4 and brings replayed_ to 6. The finger is returned so that recordTouches()
            // does not write a release as well.
            add("tap " + point(press.point) + (press.hit.empty() ? "" : " " + quoted(press.hit)), 2, press.frame);
            tapped.insert(finger);
        } else {
            add("hold " + point(press.point) + " " + std::to_string(finger), 1, press.frame);
        }
    }
    return tapped;
}

void SessionRecorder::recordTouches(const std::set<int>& tapped) {
    const engine::Input& input = engine_.system<engine::Input>();
    for (const engine::Touch& touch : input.touches()) {
        const std::string finger = std::to_string(touch.fingerId);
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                Press& press = presses_[touch.fingerId];
                press.point = touch.position;
                press.frame = completed_;
                // The observer passes no finger, so a hit is matched to its touch by exactly equal
                // position; the first match wins. Nothing is written yet, as only the next frame
                // tells a tap from a hold.
                const auto hit = std::find_if(hits_.begin(), hits_.end(),
                                              [&](const auto& h) { return h.first == touch.position; });
                press.hit = hit == hits_.end() ? std::string() : hit->second;
                break;
            }
            case engine::TouchPhase::Moved:
                add("move " + point(touch.position) + " " + finger, 1, completed_);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                // Lifted where it last was, or moved and lifted in the one frame.
                if (!tapped.count(touch.fingerId))
                    add("release " + (touch.deltaPosition == engine::Vec2{} ? "" : point(touch.position) + " ") + finger,
                        1, completed_);
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}

void SessionRecorder::recordScreen() {
    const engine::Screen& screen = engine_.system<engine::Screen>();
    if (std::make_pair(screen.width, screen.height) == screen_) return;
    screen_ = {screen.width, screen.height};
    addBetweenFrames("screen " + std::to_string(screen.width) + " " + std::to_string(screen.height));
}

void SessionRecorder::recordTyping() {
    for (const engine::InputField* field : engine_.findObjectsOfType<engine::InputField>()) {
        const auto known = texts_.find(field);
        // A field that appeared since the last frame has no baseline and is passed over;
        // rememberTexts() picks it up when the frame ends.
        if (known == texts_.end() || known->second == field->text()) continue;
        known->second = field->text();
        const std::string path = pathOf(engine_, field->object());
        if (path.empty())
            lines_.push_back("# typing into " + quoted(field->object().name()) + ", which no path finds again");
        else
            addBetweenFrames("type " + quoted(path) + " " + quoted(field->text()));
    }
}

void SessionRecorder::rememberTexts() {
    // Rebuilt from nothing each time, because the keys are plain pointers and a destroyed field
    // must not keep its entry.
    texts_.clear();
    for (const engine::InputField* field : engine_.findObjectsOfType<engine::InputField>())
        texts_[field] = field->text();
}

void SessionRecorder::recordBetweenFrames(const std::string& verb, const engine::SceneObject& object,
                                          const std::vector<std::string>& arguments) {
    if (!recording()) return;
    // Typing a scenario does is this line, not a change the next frame finds.
    if (const auto* field = object.getComponent<engine::InputField>()) texts_[field] = field->text();
    const std::string path = pathOf(engine_, object);
    if (path.empty()) {
        lines_.push_back("# " + verb + " on " + quoted(object.name()) + ", which no path finds again");
        return;
    }
    std::string line = verb + " " + quoted(path);
    for (const std::string& argument : arguments) line += " " + quoted(argument);
    addBetweenFrames(line);
}

std::string SessionRecorder::pathOf(const engine::Engine& engine, const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* parent = object.parent(); parent; parent = parent->parent())
        path = parent->name() + "/" + path;
    // The path is looked up again to prove it: of two siblings with the same name, find() can
    // return only one, and the other gets an empty path.
    return engine.find(path) == &object ? path : std::string();
}

bool SessionRecorder::write() const {
    std::string text;
    // Comment lines pushed straight onto lines_ reach the file here too, with the next line that
    // is recorded or at finish().
    for (const std::string& line : lines_) text += line + "\n";
    return engine::FileAccess::writeAll(path_, text);
}
