#include "tools/ScenarioRunner.h"

#include <algorithm>
#include <filesystem>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileAccess.h"
#include "engine/io/JsonRecord.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/render/Screen.h"
#include "tools/RecordingStart.h"
#include "tools/ScenarioNumber.h"
#include "tools/ScenarioScript.h"
#include "tools/SessionRecorder.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"

namespace {

// A tap (or key press) begins in one frame and ends in the next.
constexpr int kFramesPerTap = 2;
// The finger of hold, move and release when none is named.
constexpr int kFirstFinger = 1;
constexpr int kMaxFinger = 99;
constexpr int kMaxScreenSide = 100000;

// Two numbers may differ by 1e-4 of the expected one, but the allowance never falls below 1e-4
// itself: 0.2 for an expected 2000, 0.0001 for 0.5. This holds for a single number; numbers inside
// an array or object go through the plain == and must be equal.
bool sameJson(const engine::Json& actual, const engine::Json& expected) {
    if (actual.is_number() && expected.is_number())
        return std::fabs(actual.get<double>() - expected.get<double>()) <=
               1e-4 * std::max(1.0, std::fabs(expected.get<double>()));
    return actual == expected;
}

}  // namespace

// out receives the dumps and the closing "passed" line, err the failures, so a caller can silence
// one and keep the other.
ScenarioRunner::ScenarioRunner(engine::HeadlessPlayer& player, tracking::ScriptedTrackerSource& tracker,
                               std::ostream& out, std::ostream& err)
    : player_(player), engine_(player.engine()), tracker_(tracker), out_(out), err_(err) {}

std::optional<std::string> ScenarioRunner::whyNotAScenarioFile(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return "no file was named";
    std::error_code error;
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return "it does not exist";
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return "it is a link to nothing";
    if (error == std::errc::too_many_symbolic_link_levels) return "it is a looping link";
    if (error) return error.message();
    // A folder or a FIFO would open as an empty stream and pass without running anything.
    if (fs::is_directory(status)) return "it is a folder, not a scenario file";
    if (!fs::is_regular_file(status)) return "it is not a regular file";
    return std::nullopt;
}

int ScenarioRunner::runFile(const std::string& path) {
    if (const std::optional<std::string> why = whyNotAScenarioFile(path)) {
        err_ << "cannot open scenario " << path << ": " << *why << "\n";
        return 1;
    }
    std::ifstream file(path);
    if (!file.is_open()) {
        err_ << "cannot open scenario " << path << ": it cannot be read\n";
        return 1;
    }
    return run(file, path);
}

int ScenarioRunner::run(std::istream& script, const std::string& name) {
    ScenarioScript lines(script);
    int commands = 0;
    const auto fail = [&](const std::string& message) {
        err_ << name << ":" << lines.lineNumber() << ": " << ScenarioScript::printable(message) << "\n    "
             << lines.printableLine() << "\n";
        return 1;
    };
    std::vector<std::string> words;
    while (true) {
        try {
            if (!lines.next(words)) break;
            if (optionalLines_ && words[0] == "?") {
                const std::optional<std::vector<std::string>> command = optionalCommand(words);
                if (!command) continue;
                runCommand(*command);
            } else {
                runCommand(words);
            }
            ++commands;
        } catch (const Failure& failure) {
            return fail(failure.message);
        } catch (const std::exception& error) {
            return fail(error.what());
        }
    }
    out_ << name << ": passed (" << commands << " commands)\n";
    return 0;
}

std::optional<std::vector<std::string>> ScenarioRunner::optionalCommand(const std::vector<std::string>& words) const {
    std::vector<std::string> command(words.begin() + 1, words.end());
    if (command.size() < 2) throw Failure{"? needs a command and the path of its object"};
    const engine::SceneObject* object = engine_.find(command[1]);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    return command;
}

// Gives callers a reference they need not check. A missing object is a Failure, so wait-until can
// also wait for an object that does not exist yet.
engine::SceneObject& ScenarioRunner::objectAt(const std::string& path) const {
    engine::SceneObject* object = engine_.find(path);
    if (!object) throw Failure{"unknown path " + path};
    return *object;
}

// kind serves only the message; the lookup goes by T.
template <class T>
T& ScenarioRunner::componentAt(const std::string& path, const char* kind) const {
    T* component = objectAt(path).getComponent<T>();
    if (!component) throw Failure{path + " has no " + kind};
    return *component;
}

std::string ScenarioRunner::dataFile(const std::string& name) const {
    // Expectations look at the app's own files: a name that climbs out of the data folder, or a
    // link inside it that points elsewhere, is refused rather than read.
    namespace fs = std::filesystem;
    const fs::path relative(name);
    bool climbs = name.empty() || relative.is_absolute() || relative.has_root_name();
    // A `..` part is refused wherever it stands, even in `a/../b`, which would end up inside the
    // folder again.
    for (const auto& part : relative)
        if (part == "..") climbs = true;
    std::error_code error;
    // weakly_canonical resolves the links in the part of a path that exists and accepts a rest
    // that does not, which `expect nofile` needs.
    const fs::path folder = fs::weakly_canonical(engine_.persistentDataPath(), error);
    const fs::path file = fs::weakly_canonical(folder / relative, error);
    // Compares part by part, not letter by letter: with the folder /data/app, the path
    // /data/application/x differs at the second name. The file lies inside when the mismatch comes
    // at the folder's end; a file equal to the folder, as the name `.` gives, is refused as well.
    const auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (climbs || error || folderEnd != folder.end() || file == folder)
        throw std::invalid_argument("file names stay inside the data folder: " + name);
    return file.string();
}

// Checks the state's range and the target's name before the tracker is told, so a misspelt page is
// an error and not a silent no-op. With step false the caller runs the frame, which lets several
// reports share one.
void ScenarioRunner::report(const std::string& target, int state, bool step) {
    if (state < 0 || state > 4) throw Failure{"tracking state must be 0..4, not " + std::to_string(state)};
    if (!engine_.system<tracking::TrackerSystem>().findTarget(target))
        throw Failure{"unknown page target " + target};
    tracker_.set(target, static_cast<tracking::TrackingState>(state));
    if (step) player_.step();  // the tracker reports in its next update
}

void ScenarioRunner::runCommand(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (!RecordingStart::isStartVerb(command)) ranFrames_ = true;
    const auto need = [&](std::size_t count) {
        if (words.size() != count + 1)
            throw Failure{command + " takes " + std::to_string(count) + " argument" +
                          (count == 1 ? "" : "s")};
    };
    if (command == "frames") {
        need(1);
        player_.step(ScenarioNumber::whole(words[1], "frames", 0, ScenarioNumber::kMaxFrames));
    } else if (command == "seconds") {
        need(1);
        player_.runSeconds(ScenarioNumber::seconds(words[1], "seconds"));
    } else if (command == "find") {
        need(1);
        report(words[1], static_cast<int>(tracking::TrackingState::Tracked));
    } else if (command == "lose") {
        need(1);
        report(words[1], static_cast<int>(tracking::TrackingState::NoPose));
    } else if (command == "state") {
        // Pairs of a target and a state, all reported in the same frame.
        if (words.size() < 3 || words.size() % 2 == 0)
            throw Failure{"state takes a target and a state 0..4 (or several such pairs)"};
        for (std::size_t i = 1; i < words.size(); i += 2)
            report(words[i], ScenarioNumber::whole(words[i + 1], "state", 0, 4), false);
        player_.step();
    } else if (command == "click") {
        need(1);
        auto& button = componentAt<engine::Button>(words[1], "button");
        if (!button.isInteractable()) throw Failure{words[1] + " is not active and interactable"};
        if (recorder_) recorder_->recordBetweenFrames("click", button.object());
        button.click();
    } else if (command == "slider") {
        need(2);
        auto& slider = componentAt<engine::Slider>(words[1], "slider");
        const auto value = static_cast<float>(ScenarioNumber::real(words[2], "value"));
        if (recorder_) recorder_->recordBetweenFrames("slider", slider.object(), {words[2]});
        slider.setValue(value);
    } else if (command == "type") {
        need(2);
        auto& field = componentAt<engine::InputField>(words[1], "input field");
        field.setText(words[2]);
        if (recorder_) recorder_->recordBetweenFrames("type", field.object(), {words[2]});
    } else if (command == "tap") {
        if (words.size() != 3 && words.size() != 4)
            throw Failure{"tap takes a screen point (x y) and, to check what it hits, the object's path"};
        tapScreen(static_cast<float>(ScenarioNumber::real(words[1], "x")),
                  static_cast<float>(ScenarioNumber::real(words[2], "y")),
                  words.size() == 4 ? &words[3] : nullptr);
    } else if (command == "screen") {
        need(2);
        engine_.system<engine::Screen>().setSize(ScenarioNumber::whole(words[1], "width", 1, kMaxScreenSide),
                                                 ScenarioNumber::whole(words[2], "height", 1, kMaxScreenSide));
    } else if (RecordingStart::isStartVerb(command)) {
        startLine(words);
    } else if (command == "tap-object") {
        need(1);
        if (!engine_.system<engine::Input>().tapObject(objectAt(words[1])))
            throw Failure{words[1] + " has no active collider in front of the main camera"};
        player_.step(kFramesPerTap);
    } else if (command == "key") {
        need(1);
        const auto key = engine::keyCodeFromName(words[1]);
        if (!key) throw Failure{"unknown key " + words[1]};
        engine_.system<engine::Input>().tapKey(*key);
        player_.step(kFramesPerTap);
    } else if (runPointer(words)) {
    } else if (command == "wait-until") {
        waitUntil(words);
    } else if (command == "expect") {
        runExpect(words);
    } else if (command == "dump") {
        if (words.size() > 2) throw Failure{"dump takes at most one path"};
        engine_.dump(out_, words.size() == 2 ? &objectAt(words[1]) : nullptr);
    } else {
        throw Failure{"unknown command " + command};
    }
}

void ScenarioRunner::tapScreen(float x, float y, const std::string* expectedHit) {
    engine::Input& input = engine_.system<engine::Input>();
    // What the touch reaches is known only in its frame: listen in, beside any recorder.
    std::optional<std::string> hit;
    const engine::Input::TapObserver before = input.tapObserver();
    if (expectedHit)
        input.setTapObserver([&, before](const engine::SceneObject& object, engine::Vec2 at) {
            if (!hit) hit = SessionRecorder::pathOf(engine_, object);
            if (before) before(object, at);
        });
    input.tap(x, y);
    player_.step(kFramesPerTap);
    if (!expectedHit) return;
    input.setTapObserver(before);
    if (hit != *expectedHit)
        throw Failure{"the tap reached " + (hit ? (hit->empty() ? "an object no path names" : *hit) : "no object") +
                      ", not " + *expectedHit + " (the replay has gone another way)"};
}

void ScenarioRunner::startLine(const std::vector<std::string>& words) {
    // main reads these before the app starts; here they are checked.
    if (ranFrames_) throw Failure{words[0] + " belongs to the scenario's start, before anything runs"};
    if (words[0] == "seed") {
        if (words.size() != 2) throw Failure{"seed takes a number"};
        const std::uint32_t seed = RecordingStart::seedNumber(words[1]);
        if (seed != engine_.seed())
            throw Failure{"the session was recorded with seed " + words[1] + ", and this run has seed " +
                          std::to_string(engine_.seed()) + " (leave out --seed)"};
    } else if (words[0] == "start-file") {
        if (words.size() != 3) throw Failure{"start-file takes a file name and its text"};
        RecordingStart::checkFileName(words[1]);
    }
}

void ScenarioRunner::runExpect(const std::vector<std::string>& words) {
    // Wrong use throws invalid_argument, an unmet expectation a Failure (which wait-until retries).
    if (words.size() < 2) throw std::invalid_argument("expect what?");
    const std::string& what = words[1];
    const auto need = [&](std::size_t count) {
        if (words.size() != count + 2)
            throw std::invalid_argument("expect " + what + " takes " + std::to_string(count) +
                                        " argument(s)");
    };
    if (what == "active" || what == "inactive") {
        need(1);
        const bool active = objectAt(words[2]).activeInHierarchy();
        if (active != (what == "active"))
            throw Failure{"expected " + words[2] + " to be " + what + ", but it is " +
                          (active ? "active" : "inactive")};
    } else if (what == "gone") {
        need(1);
        if (engine_.find(words[2]))
            throw Failure{"expected " + words[2] + " to be gone, but it is there"};
    } else if (what == "text") {
        need(2);
        std::optional<std::string> text;
        for (const auto& component : objectAt(words[2]).components())
            if ((text = component->displayText())) break;
        if (!text) throw Failure{words[2] + " has no label or 3D text"};
        if (*text != words[3])
            throw Failure{"expected text \"" + words[3] + "\" at " + words[2] + ", found \"" + *text + "\""};
    } else if (what == "timescale") {
        need(1);
        const double expected = ScenarioNumber::real(words[2], "time scale");
        const double actual = engine_.time().timeScale();
        if (std::fabs(actual - expected) > 1e-6)
            throw Failure{"expected time scale " + words[2] + ", found " + std::to_string(actual)};
    } else if (what == "file" || what == "nofile") {
        need(1);
        const bool exists = engine::FileAccess::exists(dataFile(words[2]));
        if (exists != (what == "file"))
            throw Failure{"expected " + words[2] + (exists ? " not to exist" : " to exist") +
                          " in the data folder"};
    } else if (what == "json") {
        need(3);
        expectJson(words[2], words[3], words[4]);
    } else if (what == "log") {
        need(1);
        if (!engine_.log().contains(words[2])) throw Failure{"expected the log to hold \"" + words[2] + "\""};
    } else if (what == "interactable") {
        need(2);
        if (words[3] != "true" && words[3] != "false")
            throw std::invalid_argument("interactable is true or false");
        const auto& selectable = componentAt<engine::Selectable>(words[2], "button, slider or input field");
        const bool interactable = selectable.interactable && selectable.groupsAllowInteraction();
        if (interactable != (words[3] == "true"))
            throw Failure{"expected " + words[2] + " to be " + (interactable ? "not " : "") + "interactable"};
    } else if (what == "animator") {
        need(3);
        expectAnimator(words[2], words[3], words[4]);
    } else if (what == "position") {
        need(5);
        const engine::Vec3 expected(static_cast<float>(ScenarioNumber::real(words[3], "x")),
                                    static_cast<float>(ScenarioNumber::real(words[4], "y")),
                                    static_cast<float>(ScenarioNumber::real(words[5], "z")));
        const double tolerance = ScenarioNumber::real(words[6], "tolerance");
        const engine::Vec3 actual = objectAt(words[2]).transform().position();
        if (std::fabs(actual.x - expected.x) > tolerance || std::fabs(actual.y - expected.y) > tolerance ||
            std::fabs(actual.z - expected.z) > tolerance) {
            std::ostringstream found;
            found << actual.x << " " << actual.y << " " << actual.z;
            throw Failure{"expected " + words[2] + " at " + words[3] + " " + words[4] + " " + words[5] +
                          " (within " + words[6] + "), found " + found.str()};
        }
    } else if (what == "json-form") {
        need(2);
        expectJsonForm(words[2], words[3]);
    } else {
        throw std::invalid_argument("unknown expectation " + what);
    }
}

bool ScenarioRunner::runPointer(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    // Each verb takes `count` words, then an optional finger number.
    const auto finger = [&](std::size_t count) {
        if (words.size() != count + 1 && words.size() != count + 2)
            throw std::invalid_argument(command + " takes " + std::to_string(count) +
                                        " argument(s) and a finger number");
        return words.size() == count + 2 ? ScenarioNumber::whole(words.back(), "finger", 0, kMaxFinger)
                                         : kFirstFinger;
    };
    const auto point = [&] {
        return engine::Vec2(static_cast<float>(ScenarioNumber::real(words[1], "x")),
                            static_cast<float>(ScenarioNumber::real(words[2], "y")));
    };
    if (command == "hold") {
        press(finger(2), point());
    } else if (command == "move") {
        move(finger(2), point());
    } else if (command == "release") {
        // `release [FINGER]`, or `release X Y [FINGER]`: moved there and lifted in the one frame.
        const bool at = words.size() == 3 || words.size() == 4;
        const int id = finger(at ? 2 : 0);
        if (at) move(id, point());
        lift(id);
    } else if (command == "hold-object") {
        const int id = finger(1);
        press(id, screenPointOf(words[1]));
        objectFinger_ = id;
    } else if (command == "release-object") {
        if (words.size() != 1) throw std::invalid_argument("release-object takes no arguments");
        if (!objectFinger_) throw Failure{"release-object without hold-object"};
        lift(*objectFinger_);
        objectFinger_.reset();
    } else {
        return false;
    }
    player_.step();  // the finger changes in the next frame's input
    return true;
}

// Finger 0 is the mouse, as in the window: its button and position, which the engine makes touch 0.
void ScenarioRunner::press(int finger, engine::Vec2 at) {
    engine::Input& input = engine_.system<engine::Input>();
    if (finger != engine::Input::kMouseFingerId) return input.pressFinger(finger, at);
    input.setMousePosition(at);
    input.pressMouseButton(0);
}

void ScenarioRunner::move(int finger, engine::Vec2 at) {
    engine::Input& input = engine_.system<engine::Input>();
    if (finger == engine::Input::kMouseFingerId)
        input.setMousePosition(at);
    else
        input.moveFinger(finger, at);
}

void ScenarioRunner::lift(int finger) {
    engine::Input& input = engine_.system<engine::Input>();
    if (finger == engine::Input::kMouseFingerId)
        input.releaseMouseButton(0);
    else
        input.releaseFinger(finger);
}

// A UI rectangle goes first and gives its centre: x 100 and width 60 make 130. Other objects are
// placed by the input system through their collider and the main camera.
engine::Vec2 ScenarioRunner::screenPointOf(const std::string& path) const {
    engine::SceneObject& object = objectAt(path);
    if (const auto* rect = object.getComponent<engine::RectTransform>()) {
        const engine::Rect r = rect->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    if (const auto screen = engine_.system<engine::Input>().screenPointOf(object)) return *screen;
    throw Failure{path + " has no UI rectangle and no active collider in front of the main camera"};
}

void ScenarioRunner::waitUntil(const std::vector<std::string>& words) {
    if (words.size() < 3) throw std::invalid_argument("wait-until takes an expectation and seconds");
    const double seconds = ScenarioNumber::seconds(words.back(), "seconds");
    std::vector<std::string> expectation = {"expect"};
    // Takes the words between the command and the seconds: `wait-until active PATH 4` becomes
    // `expect active PATH`.
    expectation.insert(expectation.end(), words.begin() + 1, words.end() - 1);
    // Unscaled time keeps running when the app sets its time scale to 0, so a wait in a paused
    // game still ends. The small margin absorbs rounding in summed frame times: a clock at
    // 0.9999999999 counts as having reached 1 second and does not cost one more frame.
    const double end = engine_.time().unscaledTime() + seconds - 1e-9;
    while (true) {
        try {
            // Tried before a frame runs: an expectation that already holds costs no time, and `0`
            // seconds means one try.
            runExpect(expectation);
            return;
        } catch (const Failure& failure) {
            // Asked after the try, so the state at the deadline still gets its chance. The message
            // carries the last reason.
            if (engine_.time().unscaledTime() >= end)
                throw Failure{"still not so after " + words.back() + " seconds: " + failure.message};
        }
        player_.step();
    }
}

// The word `state` asks for the current state by name; other words are taken as the name of a
// parameter.
void ScenarioRunner::expectAnimator(const std::string& path, const std::string& what,
                                    const std::string& expected) {
    const auto& animator = componentAt<engine::Animator>(path, "animator");
    if (what == "state") {
        const std::string state = animator.getCurrentAnimatorStateInfo().name;
        if (state != expected)
            throw Failure{"expected " + path + " in state " + expected + ", found " + state};
        return;
    }
    // An animator without a controller is treated like one that lacks the parameter.
    const engine::AnimatorParameter* parameter =
        animator.controller() ? animator.controller()->findParameter(what) : nullptr;
    if (!parameter) throw Failure{path + "'s animator has no parameter " + what};
    std::string actual;
    switch (parameter->type) {
        case engine::AnimatorParameterType::Bool:
            actual = animator.getBool(what) ? "true" : "false";
            break;
        case engine::AnimatorParameterType::Trigger:
            // Reads whether the trigger is set at this moment, as true or false like a Bool.
            actual = animator.isTriggerSet(what) ? "true" : "false";
            break;
        case engine::AnimatorParameterType::Int:
            actual = std::to_string(animator.getInteger(what));
            // Compared as numbers, so `3.0` matches 3. A match returns here; otherwise the text in
            // actual serves the failure below.
            if (ScenarioNumber::real(expected, "value") == animator.getInteger(what)) return;
            break;
        case engine::AnimatorParameterType::Float:
            actual = std::to_string(animator.getFloat(what));
            // The tolerance is needed because a float seldom equals the decimal in the script: 0.3
            // is held as about 0.30000001.
            if (std::fabs(ScenarioNumber::real(expected, "value") - animator.getFloat(what)) <= 1e-4) return;
            break;
    }
    if (actual != expected)
        throw Failure{"expected " + path + "'s " + what + " = " + expected + ", found " + actual};
}

// Judges the layout by writing the parsed document out again in both forms and comparing the text,
// so spacing, key order and the way numbers are written all have to match.
void ScenarioRunner::expectJsonForm(const std::string& file, const std::string& form) {
    if (form != "pretty" && form != "compact") throw std::invalid_argument("json-form is pretty or compact");
    const auto text = engine::FileAccess::readAll(dataFile(file));
    if (!text) throw Failure{"expected " + file + " to exist in the data folder"};
    // The false turns parse exceptions off; broken text gives a discarded value, which becomes a
    // Failure that wait-until can retry.
    const engine::Json document = engine::Json::parse(*text, nullptr, false);
    if (document.is_discarded()) throw Failure{file + " is not JSON"};
    std::string body = *text;
    // One newline at the end is allowed in either form; a second one would make the text differ.
    if (!body.empty() && body.back() == '\n') body.pop_back();
    const bool pretty = body == document.dump(4);
    const bool compact = body == document.dump();
    // Only the form asked for is tested, because a document can have both: `{}` or a single number
    // is written the same way with and without indentation.
    if ((form == "pretty" && !pretty) || (form == "compact" && !compact))
        throw Failure{"expected " + file + " in " + form + " form, found it " +
                      (pretty    ? "pretty"
                       : compact ? "compact"
                                 : "in neither form")};
}

// Follows a dotted key into the document: `pages.2.name` takes the member pages, its third element
// and that element's name. An empty key compares the whole document. A name that itself holds a
// dot cannot be reached.
void ScenarioRunner::expectJson(const std::string& file, const std::string& key,
                                const std::string& expectedText) {
    const auto text = engine::FileAccess::readAll(dataFile(file));
    if (!text) throw Failure{"expected " + file + " to exist in the data folder"};
    const engine::Json document = engine::Json::parse(*text, nullptr, false);
    if (document.is_discarded()) throw Failure{file + " is not JSON"};
    const engine::Json* node = &document;
    std::stringstream keys(key);
    std::string part;
    while (std::getline(keys, part, '.')) {
        // Objects go first, so a part made of digits is a member name there and an index only in
        // an array. The array branch takes at most nine digits, which stoul can hold, and checks
        // the index against the size before it is used.
        if (node->is_object() && node->contains(part)) {
            node = &(*node)[part];
        } else if (node->is_array() && !part.empty() &&
                   part.find_first_not_of("0123456789") == std::string::npos && part.size() < 10 &&
                   std::stoul(part) < node->size()) {
            node = &(*node)[std::stoul(part)];
        } else {
            throw Failure{file + " has no key " + key};
        }
    }
    // The expected word is read as JSON first: `5` is a number and `true` a boolean, so neither
    // equals a string with the same letters in the file. Page05 is not JSON and stays a string.
    engine::Json expected = engine::Json::parse(expectedText, nullptr, false);
    if (expected.is_discarded()) expected = expectedText;  // a bare word is a string
    if (!sameJson(*node, expected))
        throw Failure{"expected " + file + " " + key + " = " + expected.dump() + ", found " + node->dump()};
}
