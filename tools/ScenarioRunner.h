#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {
class Engine;
class HeadlessPlayer;
class SceneObject;
}  // namespace engine

class SessionRecorder;

namespace tracking {
class ScriptedTrackerSource;
}

// Runs a scenario file line by line against a running app: frames and seconds to run, pages to
// find and lose, taps, clicks and keys, and expectations. The first failed expectation, unknown
// path or unknown command stops the run.
class ScenarioRunner {
public:
    ScenarioRunner(engine::HeadlessPlayer& player, tracking::ScriptedTrackerSource& tracker,
                   std::ostream& out, std::ostream& err);

    // Exit status: 0 when every line passed, 1 at the first failure (with a message on err).
    int runFile(const std::string& path);
    // Why the path cannot be run as a scenario file (it does not exist, dangles, loops, is a
    // folder or a FIFO), or nothing when it can.
    static std::optional<std::string> whyNotAScenarioFile(const std::string& path);
    int run(std::istream& script, const std::string& name);
    // Clicks, slider values and typing act on objects directly, not through touches: the
    // recorder, if any, hears of them here.
    void setRecorder(SessionRecorder* recorder) { recorder_ = recorder; }
    // Lines that begin with "?" run only when the object the command names (its first path) is
    // active, and are skipped otherwise: for the demo, whose steps depend on the progress in the
    // data folder (a book question already answered, another tier's hidden item). Off by default.
    void allowOptionalLines(bool allow) { optionalLines_ = allow; }

private:
    struct Failure {
        std::string message;
    };

    void runCommand(const std::vector<std::string>& words);
    // An optional line's command, or nothing when its object is not active.
    std::optional<std::vector<std::string>> optionalCommand(const std::vector<std::string>& words) const;
    void runExpect(const std::vector<std::string>& words);
    // Pointer verbs (hold, move, release, hold-object, release-object); false for other commands.
    bool runPointer(const std::vector<std::string>& words);
    void waitUntil(const std::vector<std::string>& words);
    void expectAnimator(const std::string& path, const std::string& what, const std::string& expected);
    void expectJsonForm(const std::string& file, const std::string& form);
    // Where a touch lands on an object: the middle of its UI rectangle, else the middle of its first
    // active collider as the main camera sees it.
    engine::Vec2 screenPointOf(const std::string& path) const;
    engine::SceneObject& objectAt(const std::string& path) const;
    template <class T>
    T& componentAt(const std::string& path, const char* kind) const;
    void report(const std::string& target, int state, bool step = true);
    // A touch goes down and up at the point; with `expectedHit`, the run fails unless the touch
    // reaches that object (a recorded tap checks that the replay has not gone another way).
    void tapScreen(float x, float y, const std::string* expectedHit = nullptr);
    // The lines that say how a recorded session began (seed, start-file): read before the app
    // starts, and only allowed before anything runs.
    void startLine(const std::vector<std::string>& words);
    void press(int finger, engine::Vec2 at);
    void move(int finger, engine::Vec2 at);
    void lift(int finger);
    void expectJson(const std::string& file, const std::string& key, const std::string& expected);
    // The path of a file in the data folder; throws for a name that leads outside it.
    std::string dataFile(const std::string& name) const;

    engine::HeadlessPlayer& player_;
    engine::Engine& engine_;
    tracking::ScriptedTrackerSource& tracker_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<int> objectFinger_;  // the finger hold-object pressed
    bool optionalLines_ = false;
    bool ranFrames_ = false;  // a command other than the start's has run
    SessionRecorder* recorder_ = nullptr;
};
