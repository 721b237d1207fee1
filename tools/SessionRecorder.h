#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vec2.h"

namespace engine {
class Button;
class Engine;
class SceneObject;
}  // namespace engine

// Writes a session as a scenario file that `muddle --scenario FILE` replays: pages found and lost
// (as the tracker reported them), taps on objects by their path, button clicks, keys, and the
// frames run between them. A tester's session becomes a bug report that runs as a test.
//
// Each line lands on the frame it happened in: the scenario verbs take frames of their own (a tap
// or a key two, a page report one), which the waits between lines allow for. Things that happen
// closer together than a verb can replay are written as soon as the one before allows.
class SessionRecorder : public engine::EngineSystem {
public:
    explicit SessionRecorder(engine::Engine& engine) : engine_(engine) {}

    // Makes the file (written again after each line, so a run cut short keeps what it did).
    // False, with `error`, when it cannot be written.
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

    void input() override;
    void afterFixedSteps() override;
    void endOfFrame() override;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    // The frame's tracking changes and keys, once per frame, before anything else it records;
    // nothing between frames (the last frame's end has seen them).
    void catchUp();
    // A line for something that happened in this frame; the verb runs `framesTaken` frames, the
    // first of them the frame it replays.
    void add(const std::string& line, int framesTaken);
    void objectTapped(const engine::SceneObject& object, engine::Vec2 screenPoint);
    void addBetweenFrames(const std::string& line);
    // "Root/Child/..." when that path finds this very object again; empty otherwise.
    std::string pathOf(const engine::SceneObject& object) const;
    bool write() const;

    engine::Engine& engine_;
    std::string path_;
    std::vector<std::string> lines_;
    std::map<std::string, int> states_;  // each page target's last reported state
    long long completed_ = 0;            // frames finished since the start
    long long replayed_ = 0;             // frames the lines so far run when replayed
    bool caughtUp_ = false;
    bool recording_ = false;
    bool inFrame_ = false;  // between a frame's input and its end, rather than between frames
    bool wrote_ = true;
};
