#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileAccess.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "matchit/MatchItTile.h"
#include "menus/ParentalGateScript.h"
#include "tests/app/TempDataFolder.h"
#include "tools/AppLauncher.h"
#include "tools/RecordingStart.h"
#include "tools/SessionRecorder.h"
#include "tracking/ScriptedTrackerSource.h"

namespace {

// The app at the window's size, played as the window plays it: the mouse (its position and left
// button, which the engine makes touch 0), page choices handed to the tracker, text typed into the
// focused field and Enter as the Return key, all between frames of 1/35 s. The session is recorded.
class WindowLikeSession {
public:
    WindowLikeSession(const std::string& dataFolder, std::uint32_t seed, const std::string& recording)
        : app(dataFolder, seed) {
        engine().system<engine::Screen>().setSize(540, 960);
        std::string error;
        if (!recorder().open(recording, error)) ADD_FAILURE() << error;
        app.open();
        if (!app.runUntilStarted()) ADD_FAILURE() << "the app did not start";
        recorder().begin();
    }

    engine::Engine& engine() { return app.engine(); }
    SessionRecorder& recorder() { return engine().system<SessionRecorder>(); }
    engine::Input& input() { return engine().system<engine::Input>(); }
    void frames(int n) { app.player().step(n); }
    void seconds(double s) { app.player().runSeconds(s); }

    engine::SceneObject& at(const std::string& path) {
        engine::SceneObject* object = engine().find(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    // Where a person clicks to reach the object: its UI rectangle's middle, or its collider's.
    engine::Vec2 pointOf(const std::string& path) {
        engine::SceneObject& object = at(path);
        if (const auto* rect = object.getComponent<engine::RectTransform>()) {
            const engine::Rect r = rect->screenRect();
            return {r.x + r.width / 2, r.y + r.height / 2};
        }
        const std::optional<engine::Vec2> point = input().screenPointOf(object);
        if (!point) throw std::runtime_error(path + " is not in view");
        return *point;
    }
    void press(engine::Vec2 point) {
        input().setMousePosition(point);
        input().pressMouseButton(0);
        frames(1);
    }
    void drag(engine::Vec2 point) {
        input().setMousePosition(point);
        frames(1);
    }
    void lift() {
        input().releaseMouseButton(0);
        frames(1);
    }
    void click(engine::Vec2 point) {
        press(point);
        lift();
    }
    void click(const std::string& path) { click(pointOf(path)); }
    void typeIntoFocusedField(const std::string& text) {
        for (engine::InputField* field : engine().findObjectsOfType<engine::InputField>())
            if (field->isFocused()) return field->typeText(text);
        ADD_FAILURE() << "no input field has the focus";
    }
    bool finish() { return recorder().finish(); }

    AppLauncher app;
};

std::map<std::string, std::string> progressFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const RecordingStart::File& file : RecordingStart::progressFiles(folder)) files[file.name] = file.bytes;
    return files;
}

// A family's session in the window: a whole game of Divaz-Iz, a sticker laid on the board, the
// pause seconds' slider dragged, and the grown-ups' sum answered with Enter. Its recording,
// replayed headless by the executable in a fresh folder, writes the same files byte for byte.
TEST(SessionReplay, AWindowSessionReplaysHeadlessToTheSameFiles) {
    TempDataFolder played;
    TempDataFolder replayed;
    const std::string recording = played.file("session.scn");
    {
        WindowLikeSession session(played.path(), 4711, recording);
        session.click("Menus/DoYouHaveACopyMenu/Panel/YesButton");
        session.frames(5);

        // Divaz-Iz on page 9, every pair found: the deal comes from the seed.
        session.app.tracker().find("Page09");
        session.frames(10);
        session.click("Master/Page09/Scene/GameCanvas/Display/PreGame/Panel/PlayButton");
        session.seconds(4.5);
        std::map<int, std::vector<std::string>> pairs;
        for (int i = 0; i < 9; ++i) {
            const std::string tile = "Master/Page09/Scene/Board/Tile_" + std::to_string(i);
            const int type = session.at(tile).getComponent<MatchItTile>()->tileType;
            if (type != 0) pairs[type].push_back(tile);
        }
        for (const auto& [type, tiles] : pairs) {
            ASSERT_EQ(tiles.size(), 2u) << "type " << type;
            session.click(tiles[0]);
            session.frames(3);
            session.click(tiles[1]);
            session.seconds(0.7);
        }
        session.seconds(3);
        ASSERT_TRUE(session.at("Master/Page09/Scene/GameCanvas/Display/Won").activeInHierarchy());
        session.app.tracker().lose("Page09");
        session.frames(10);

        // A sticker chosen and laid on the board, where the mouse puts it.
        session.app.tracker().find("StickerPage");
        session.seconds(0.5);
        session.click("Master/StickerPage/Scene/PageCanvas/ButtonBar/StickerButtons/StickerButton00");
        session.click(engine::Vec2{150, 420});
        session.frames(3);
        ASSERT_TRUE(session.at("Master/StickerPage/Scene/Stickers/Sticker00").activeInHierarchy());
        session.app.tracker().find("TitlePage");
        session.frames(5);
        session.app.tracker().lose("StickerPage");
        session.frames(5);

        // The settings: the pause seconds dragged along their slider, then the support mail's gate
        // answered (right) by typing and Enter.
        session.click("Menus/MenuButton");
        session.click("Menus/MainMenu/SettingsButton");
        session.click("Menus/SettingsMenu/Panel/TabsBehind/AdvancedTab");
        const engine::Vec2 handle = session.pointOf("Menus/SettingsMenu/Panel/Advanced/Seconds");
        session.press(handle);
        for (int step = 1; step <= 6; ++step) session.drag({handle.x + 12.0f * step, handle.y});
        session.lift();
        session.click("Menus/SettingsMenu/Panel/Advanced/SupportButton");
        session.click("Menus/LeaveAppMail/Panel/YesButton");
        session.frames(2);
        ASSERT_TRUE(session.at("Menus/ParentalGate").activeInHierarchy());
        const auto* gate = session.at("Menus/ParentalGate").getComponent<ParentalGateScript>();
        ASSERT_NE(gate, nullptr);
        session.click("Menus/ParentalGate/Panel/Sum/Answer");
        session.typeIntoFocusedField(std::to_string(gate->firstNumb + gate->secondNumb));
        session.frames(2);
        session.input().tapKey(engine::KeyCode::Return);
        session.frames(3);
        EXPECT_FALSE(session.at("Menus/ParentalGate").activeInHierarchy());
        EXPECT_EQ(session.engine().system<engine::Platform>().headless()->openedLinks.size(), 1u);
        session.click("Menus/SettingsMenu/Panel/CloseButton");
        session.frames(10);
        ASSERT_TRUE(session.finish());
    }
    const std::map<std::string, std::string> files = progressFiles(played.path());
    for (const char* name : {"settings.json", "matchItSaveData.json", "stickerSaveData.json"})
        ASSERT_TRUE(files.count(name)) << name;
    EXPECT_EQ(files.at("settings.json").find("\"pauseTime\": 2.5"), std::string::npos) << "the slider did not move";

    const std::string out = replayed.file("replay.txt");
    const std::string command = std::string(MUDDLE_EXECUTABLE) + " --headless --data-dir '" + replayed.path() +
                                "/data' --scenario '" + recording + "' >'" + out + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string said = engine::FileAccess::readAll(out).value_or("");
    ASSERT_EQ(status, 0) << said << "\n" << engine::FileAccess::readAll(recording).value_or("");
    EXPECT_EQ(progressFiles(replayed.path() + "/data"), files)
        << engine::FileAccess::readAll(recording).value_or("");
}

}  // namespace
