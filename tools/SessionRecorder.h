#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vec2.h"

namespace engine {
class Engine;
class InputField;
class SceneObject;
}  // namespace engine

// Writes a session as a scenario file that `muddle --scenario FILE` replays to the same saved
// files: first how it began (the random seed, the data folder's progress files, the screen's
// size), then, frame by frame, pages found and lost (as the tracker reported them), every finger
// and the mouse (taps at their screen points with the object they hit as a check, holds, drags
// and releases), keys, text typed into input fields, changes of the screen's size, the clicks,
// slider values and texts a scenario sets directly, and the frames run between them.
//
// Each line lands on the frame it happened in: the scenario verbs take frames of their own (a tap
// or a key two, a page report, hold, move or release one), which the waits between lines allow
// for. Things that happen closer together than a verb can replay are written as soon as the one
// before allows.
class SessionRecorder : public engine::EngineSystem {
public:
    explicit SessionRecorder(engine::Engine& engine) : engine_(engine) {}

    // Makes the file with the session's start (the engine's seed and the data folder's progress
    // files as they are now: call it before the app opens). It is written again after each line,
    // so a run cut short keeps what it did. False, with `error`, when it cannot be written.
    bool open(const std::string& path, std::string& error);
    // Records from the next frame on, which the replay's first frame matches: call it once the
    // app has started, where a scenario starts.
    void begin();
    bool recording() const { return recording_; }
    // Writes the wait up to now; false when the file could not be written.
    bool finish();

    // What a scenario does to an object directly, between frames ("click", "slider", "type"):
    // written as the same verb with the object's path and `arguments`.
    void recordBetweenFrames(const std::string& verb, const engine::SceneObject& object,
                             const std::vector<std::string>& arguments = {});

    // "Root/Child/..." when that path finds this very object again; empty otherwise.
    static std::string pathOf(const engine::Engine& engine, const engine::SceneObject& object);

    void input() override;
    void endOfFrame() override;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    // A finger that went down in the frame `frame`: a tap if it lifts in the next frame where it
    // went down, a hold otherwise.
    struct Press {
        engine::Vec2 point;
        long long frame = 0;
        std::string hit;  // the path of the object the touch reached, if any
    };

    // A line for something that began in frame `frame` (counted from the start); the verb runs
    // `framesTaken` frames, the first of them the frame it replays.
    void add(const std::string& line, int framesTaken, long long frame);
    void addBetweenFrames(const std::string& line);
    void recordTracking();
    void recordKeys();
    void recordTouches(const std::set<int>& tapped);
    void recordScreen();
    void recordTyping();
    void rememberTexts();
    // Turns the presses of the frame before into taps or holds; the fingers that tapped.
    std::set<int> settlePresses();
    bool write() const;

    engine::Engine& engine_;
    std::string path_;
    std::vector<std::string> lines_;
    std::map<std::string, int> states_;  // each page target's last reported state
    std::map<int, Press> presses_;       // fingers down since the last frame, not yet a tap or a hold
    std::vector<std::pair<engine::Vec2, std::string>> hits_;  // this frame's touches that reached an object
    std::map<const engine::InputField*, std::string> texts_;  // each input field's text after the last frame
    std::pair<int, int> screen_{0, 0};
    long long completed_ = 0;  // frames finished since the start
    long long replayed_ = 0;   // frames the lines so far run when replayed
    bool recording_ = false;
    bool wrote_ = true;
};
