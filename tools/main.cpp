#include <iostream>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/render/Screen.h"
#include "tools/AppLauncher.h"
#include "tools/ArCameraLens.h"
#include "tools/CameraChoice.h"
#include "tools/CommandLine.h"
#include "tools/DemoTour.h"
#include "tools/OwnDataFolder.h"
#include "tools/RecordingStart.h"
#include "tools/RunSummary.h"
#include "tools/ScenarioRunner.h"
#include "tools/SessionRecorder.h"
#include "tracking/camera/CameraTrackerSource.h"

#ifdef MUDDLE_HAS_FRONTEND
#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/photo/FolderPictureSaver.h"
#include "tools/FrontEndRun.h"
#endif
#ifdef MUDDLE_HAS_BOOK_COMMAND
#include "tools/BookCommand.h"
#endif
#ifdef MUDDLE_HAS_STRINGS_COMMAND
#include "tools/StringsCommand.h"
#endif
#ifdef MUDDLE_HAS_TRACK_COMMAND
#include "tools/TrackCommand.h"
#endif
#ifdef MUDDLE_HAS_SOAK_COMMAND
#include "tools/SoakCommand.h"
#endif
#ifdef MUDDLE_HAS_SAY_COMMAND
#include "tools/SayCommand.h"
#endif
#ifdef MUDDLE_HAS_ICONS_COMMAND
#include "tools/IconsCommand.h"
#endif
#ifdef MUDDLE_HAS_CAMERA_VIDEO_COMMAND
#include "tools/CameraVideoCommand.h"
#endif

namespace {

// `muddle NAME ...` hands the remaining words to that tool; -1 when NAME is no tool.
int runSubcommand(const std::string& name, const std::vector<std::string>& rest) {
#ifdef MUDDLE_HAS_BOOK_COMMAND
    if (name == "book") return runBookCommand(rest, std::cout, std::cerr);
#endif
#ifdef MUDDLE_HAS_STRINGS_COMMAND
    if (name == "strings") return runStringsCommand(rest, std::cout, std::cerr);
#endif
#ifdef MUDDLE_HAS_TRACK_COMMAND
    if (name == "track") return runTrackCommand(rest, std::cout, std::cerr);
#endif
#ifdef MUDDLE_HAS_SOAK_COMMAND
    if (name == "soak") return runSoakCommand(rest, std::cout, std::cerr);
#endif
#ifdef MUDDLE_HAS_SAY_COMMAND
    if (name == "say") return runSayCommand(rest, std::cout, std::cerr);
#endif
#ifdef MUDDLE_HAS_ICONS_COMMAND
    if (name == "icons") return runIconsCommand(rest, std::cout, std::cerr);
#endif
#ifdef MUDDLE_HAS_CAMERA_VIDEO_COMMAND
    if (name == "camera-video") return runCameraVideoCommand(rest, std::cout, std::cerr);
#endif
    if (name == "book" || name == "strings" || name == "track" || name == "soak" || name == "say" ||
        name == "icons" || name == "camera-video") {
        std::cerr << "muddle: this build has no " << name << " command\n";
        return 1;
    }
    return -1;
}

// The recording is complete only once its last wait is written.
bool finishRecording(SessionRecorder& recorder, const std::string& path) {
    // Without a path no recording was asked for, which counts as success.
    if (path.empty()) return true;
    if (recorder.finish()) {
        std::cout << "muddle: recorded the session in " << path << "\n";
        return true;
    }
    std::cerr << "muddle: cannot write the recording " << path << "\n";
    return false;
}

// The virtual camera visits a page every seven and a half seconds: the demo shows a few.
constexpr double kDemoSeconds = 32;

int runApp(CommandLine options) {
    const bool headless = options.headless || !options.scenario.empty() || options.demo;
#ifdef MUDDLE_HAS_FRONTEND
    // Without a display the window would never show, and the run would go on unseen for ever.
    if (!headless && !engine::DesktopFrontEnd::hasDisplay()) {
        std::cerr
            << "muddle: no display found (DISPLAY and WAYLAND_DISPLAY are not set), so no window can open.\n"
               "To run without a window: muddle --headless --demo --screenshot DIR (see --help)\n";
        return 1;
    }
#endif
    if (!options.scenario.empty())
        if (const std::optional<std::string> why = ScenarioRunner::whyNotAScenarioFile(options.scenario)) {
            std::cerr << "muddle: cannot open scenario " << options.scenario << ": " << *why << "\n";
            return 1;
        }
    // The demo plays in a folder of its own unless told otherwise: it answers the book question,
    // finds an item and lays stickers, which are no part of the family's progress.
    std::optional<OwnDataFolder> demoFolder;
    if (options.demo && options.dataDir.empty()) demoFolder.emplace("demo");
    const std::string dataDir = demoFolder                   ? demoFolder->path()
                                : options.dataDir.empty() ? engine::DataFolder::defaultPath()
                                                          : options.dataDir;
    std::string problem;
    // Held until the run ends: a second app on the folder would write its older records over ours.
    const std::optional<engine::DataFolderLock> lock = engine::DataFolder::prepare(dataDir, problem);
    if (!lock) {
        std::cerr << "muddle: " << problem << "\n";
        return 1;
    }
    // A recorded session starts where it started: its seed, its screen, its progress files.
    RecordingStart start;
    if (!options.scenario.empty()) {
        try {
            start = RecordingStart::read(options.scenario);
        } catch (const std::exception&) {
            // The scenario's own run names the line that is wrong.
        }
        if (!start.prepare(dataDir, problem)) {
            std::cerr << "muddle: " << problem << "\n";
            return 1;
        }
    }
    // A window session deals its games afresh each time unless told a seed (a recording keeps it).
    const std::uint32_t seed = options.seedGiven ? options.seed
                               : start.seed       ? *start.seed
                               : headless         ? options.seed
                                                  : std::random_device{}();
    // Shared with the window, which in the browser runs on after this returns.
    const auto launcher = std::make_shared<AppLauncher>(dataDir, seed);
    AppLauncher& app = *launcher;
    if (start.screen) app.engine().system<engine::Screen>().setSize(start.screen->first, start.screen->second);
    // Information lines stay in the log unless asked for; what went wrong always shows.
    app.engine().log().setEcho(true, options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    RunSummary& summary = app.engine().system<RunSummary>();
    SessionRecorder& recorder = app.engine().system<SessionRecorder>();
    if (!options.record.empty()) {
        std::string error;
        if (!recorder.open(options.record, error)) {
            std::cerr << "muddle: " << error << "\n";
            return 1;
        }
    }
    // A window without a camera shows the page chooser; the virtual camera's wandering tour is
    // for the headless runs and the demo.
    if (!headless && !options.camera && options.video.empty()) options.pagePicker = true;
    if (options.usesCameraTracker()) {
        std::string error;
        auto camera = openCameraTracker(options, error);
        if (!camera) {
            std::cerr << "muddle: " << error << "\n";
            return 1;
        }
        app.engine().system<ArCameraLens>().follow(camera.get());
        app.useCamera(std::move(camera));
    }

#ifdef MUDDLE_HAS_FRONTEND
    if (!options.screenshotDir.empty() && !startScreenshots(app, options.screenshotDir, options.every, !headless))
        return 1;
    startPhotos(app,
                !options.picturesDir.empty() ? options.picturesDir
                : headless                    ? dataDir + "/Pictures"
                                              : engine::FolderPictureSaver::picturesFolder(),
                headless);
    if (options.demo) showLoadingScreen(app);
    if (!headless) {
        const int windowStatus = runWindowedApp(launcher, options);
        return finishRecording(recorder, options.record) ? windowStatus : 1;
    }
#else
    if (!options.screenshotDir.empty() || !headless) {
        std::cerr << "muddle: this build has no front end; use --headless\n";
        return 1;
    }
#endif

    app.open();
    if (!app.runUntilStarted()) {
        std::cerr << "muddle: the app did not finish starting within " << AppLauncher::kMaxStartFrames << " frames\n";
        return 1;
    }
    summary.markStarted();
    recorder.begin();
    int status = 0;
    if (!options.scenario.empty()) {
        ScenarioRunner runner(app.player(), app.tracker(), std::cout, std::cerr);
        runner.setRecorder(&recorder);
        status = runner.runFile(options.scenario);
    } else if (options.demo && !app.camera()) {
        status = runDemoTour(app, std::cerr);
    } else if (options.demo && !options.frames) {
        app.player().runSeconds(kDemoSeconds);
    }
    if (options.frames) app.player().step(static_cast<int>(*options.frames));
    std::size_t screenshots = 0;
#ifdef MUDDLE_HAS_FRONTEND
    screenshots = screenshotsWritten(app);
#endif
    summary.print(std::cout, demoFolder ? dataDir + " (the demo's own, removed now)" : dataDir, screenshots,
                  options.screenshotDir);
    return finishRecording(recorder, options.record) ? status : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Only the first word can name a tool: `muddle soak --seed 5` passes on `--seed` and `5`,
    // while `muddle --headless soak` goes to the option parser whole.
    if (!args.empty() && args[0].rfind("-", 0) != 0) {
        const int status = runSubcommand(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
        // Tools must not return a negative status, or their result would be taken for an unknown
        // command.
        if (status >= 0) return status;
        std::cerr << "muddle: unknown command " << args[0] << " (see --help)\n";
        return 1;
    }
    const auto options = CommandLine::parse(args, std::cerr);
    if (!options) return 1;
    if (options->help) {
        CommandLine::printHelp(std::cout);
        return 0;
    }
    return runApp(*options);
}
