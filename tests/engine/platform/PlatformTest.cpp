/*
 * Checks how the platform layer opens links, composes mail, passes on application events and
 * tracks the on-screen keyboard. Headless tests read back what the fake platform recorded, while
 * the desktop tests launch a real child process, a small shell script that writes down the
 * arguments it received. The application and keyboard tests drive their engine systems directly
 * and watch the effect on components of a scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/HeadlessPlayer.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

// Escaping works on bytes, not characters: the accented letter is the two UTF-8 bytes C3 A9 and
// becomes %C3%A9. Letters, digits and ~ - _ . pass through unchanged.
TEST(PlatformTest, EscapingUsesPercentTwentyForSpacesAndKeepsOnlyUnreservedCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"The Wondrous Muddle Feedback", "The%20Wondrous%20Muddle%20Feedback"},
        {"a+b&c=d?e#f", "a%2Bb%26c%3Dd%3Fe%23f"},
        {"Model: X\n\n__", "Model%3A%20X%0A%0A__"},
        {"caf\xC3\xA9 ~-_.", "caf%C3%A9%20~-_."},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Platform::escapeURL(text), escaped) << text;
}

TEST(PlatformTest, HeadlessRunsRecordLinksAndRefuseOnesWithoutAScheme) {
    HeadlessPlayer player;
    Platform& platform = player.engine().system<Platform>();
    ASSERT_NE(platform.headless(), nullptr) << "tests and headless runs get the fake";
    EXPECT_TRUE(platform.openURL("market://details?id=com.HaleStudio.Test"));
    EXPECT_TRUE(platform.composeMail("help@example.com", "Hi there", "Model: " + platform.deviceModel()));
    // In turn: nothing at all, something a command would read as an option, text without a colon,
    // an empty scheme, and a scheme that begins with a digit.
    for (const char* refused : {"", "-o/tmp/x", "no scheme here", "://x", "1http://x"})
        EXPECT_FALSE(platform.openURL(refused)) << refused;
    // An exact comparison, so it also shows that none of the refused links was recorded. The mail
    // arrives here as an ordinary mailto link with subject and body escaped.
    EXPECT_EQ(platform.headless()->openedLinks,
              (std::vector<std::string>{
                  "market://details?id=com.HaleStudio.Test",
                  "mailto:help@example.com?subject=Hi%20there&body=Model%3A%20Headless%20Phone"}));
    EXPECT_TRUE(player.engine().log().contains("a link needs a scheme"));
}

// The desktop's opener stand-in writes how many arguments it got and each on a line of its own.
class DesktopOpenerTest : public ::testing::Test {
protected:
    // The process id in the directory name keeps test processes that run at the same time apart,
    // and removing the directory first clears leftovers of an earlier run that had the same id.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("muddle-opener-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        opener = (dir / "opener").string();
        std::ofstream script(opener);
        // The script changes to its own directory first, so "got" lands beside it whatever
        // directory the test was started from.
        script << "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' "
                  "\"$a\"; done; } > got\n";
        // Flushes the script to disk, and must come before it is run: Linux can refuse to execute
        // a file that is still open for writing.
        script.close();
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Gives an empty string when the opener never ran, since the file is then missing.
    std::string received() {
        std::ifstream in(dir / "got");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path dir;
    std::string opener;
};

TEST_F(DesktopOpenerTest, TheLinkIsOneArgumentAndNothingInItRuns) {
    DesktopPlatform desktop(opener);
    // Holds a space, both kinds of quote and the shell's separators and substitutions. If a shell
    // parsed the link, it would be split or its touch commands would create files.
    const std::string link =
        "https://example.com/a b?q=\"quoted\" 'single';touch pwned;$(touch pwned2)`touch pwned3`|&";
    ASSERT_TRUE(desktop.openURL(link));
    // The opener runs as a process of its own, so its output may be read only after this wait. The
    // single 0 is the exit code of the one opener started.
    EXPECT_EQ(desktop.waitForOpeners(), std::vector<int>{0});
    // The leading 1 is the argument count, so the link arrived whole and unchanged.
    EXPECT_EQ(received(), "1\n" + link + "\n");
    for (const char* file : {"pwned", "pwned2", "pwned3"})
        EXPECT_FALSE(std::filesystem::exists(dir / file)) << file;
}

TEST_F(DesktopOpenerTest, AMissingOpenerIsAFailureAndTheDeviceIsNamed) {
    DesktopPlatform missing((dir / "no-such-opener").string());
    EXPECT_FALSE(missing.openURL("https://example.com"));
    EXPECT_FALSE(DesktopPlatform().deviceModel().empty());
    EXPECT_FALSE(DesktopPlatform().operatingSystem().empty());
    EXPECT_EQ(DesktopPlatform().keyboardHeight(), 0);
}

class LifeLog : public Component {
public:
    // Keeps a reference, so several components can write into one vector and the order of their
    // calls can be compared.
    explicit LifeLog(std::vector<std::string>& log) : log_(log) {}
    void onApplicationPause(bool paused) override { log_.push_back(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { log_.push_back("quit"); }

private:
    std::vector<std::string>& log_;
};

TEST(PlatformTest, PauseResumeAndQuitReachEveryActiveComponentOnce) {
    HeadlessPlayer player;
    std::vector<std::string> log;
    Scene& scene = player.createScene();
    scene.createObject("A").addComponent<LifeLog>(log);
    SceneObject& hidden = scene.createObject("Hidden");
    hidden.addComponent<LifeLog>(log);
    // Hidden by the time the events are sent, so its component must add nothing to the log.
    hidden.setActive(false);
    player.step();
    ApplicationEvents& app = player.engine().system<ApplicationEvents>();
    app.pause();
    // A repeated pause changes no state and is not passed on; the same holds for the second quit
    // below.
    app.pause();
    EXPECT_TRUE(app.paused());
    app.resume();
    app.quit();
    app.quit();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit"}));
    // Telling components about a quit and asking for one are separate: quit() leaves this flag
    // alone and only requestQuit() sets it.
    EXPECT_FALSE(app.quitRequested());
    app.requestQuit();
    EXPECT_TRUE(app.quitRequested());
}

TEST(PlatformTest, TheKeyboardCoversItsHeightOnlyWhileShown) {
    HeadlessPlayer player;
    Scene& scene = player.createScene();
    std::vector<std::string> unused;
    // The keyboard needs some component as its field; LifeLog serves only because it is at hand.
    Component& field = scene.createObject("Field").addComponent<LifeLog>(unused);
    OnScreenKeyboard& keyboard = player.engine().system<OnScreenKeyboard>();
    // The platform reports 900 from here on, yet height() stays 0 until the keyboard is shown.
    player.engine().system<Platform>().headless()->keyboard = 900;
    EXPECT_FALSE(keyboard.visible());
    EXPECT_EQ(keyboard.height(), 0);
    keyboard.show(field);
    EXPECT_TRUE(keyboard.visible());
    EXPECT_EQ(keyboard.height(), 900);
    player.engine().destroy(field.object());
    // The keyboard is never hidden explicitly; once its field has been destroyed and a step has
    // run, it counts as closed.
    player.step();
    EXPECT_FALSE(keyboard.visible()) << "its field is gone";
}

}  // namespace
