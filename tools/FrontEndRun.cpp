/*
 * Connects the app to the two ways its frames are shown: screenshots of a headless run and a
 * desktop window. In both, app.camera() decides the background: live camera pictures if there is
 * one, drawn pages on a desk if not. The picture makers are held by shared_ptr and captured by
 * value, so they live as long as the callbacks that use them. For a window, runWindowed drives the
 * loop and calls back for pictures, page picks, the title and leave to go on.
 */
#include "tools/FrontEndRun.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "content/PageTargets.h"
#include "engine/core/Engine.h"
#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "tools/AppLauncher.h"
#include "tools/CameraChoice.h"
#include "tools/CameraPictures.h"
#include "tools/CommandLine.h"
#include "tools/SessionRecorder.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"
#include "tracking/camera/CameraTrackerSource.h"

// start comes first because its failure is the one handled here: on a runtime_error the function
// returns before a background source is set.
bool startScreenshots(AppLauncher& app, const std::string& directory, int every) {
    auto& shots = app.engine().system<engine::ScreenshotSystem>();
    try {
        shots.start(directory, every);
    } catch (const std::runtime_error& error) {
        std::cerr << "muddle: cannot take screenshots: " << error.what() << "\n";
        return false;
    }
    if (const tracking::CameraTrackerSource* camera = app.camera()) {
        auto live = std::make_shared<LiveCameraPicture>(*camera);
        shots.setBackgroundSource([live] { return live->current(); });
    } else {
        auto paper = std::make_shared<PagePaperPictures>();
        // Captured by reference below, so the engine has to outlive the background source.
        engine::Engine& engine = app.engine();
        shots.setBackgroundSource([paper, &engine] { return paper->current(engine); });
    }
    return true;
}

// Call it after startScreenshots: without a started screenshot system it does nothing.
void showLoadingScreen(AppLauncher& app) {
    // The third frame, when the bar is well on its way and the title is up.
    constexpr std::int64_t kLoadingFrame = 3;
    if (auto* shots = app.engine().findSystem<engine::ScreenshotSystem>(); shots && shots->started())
        shots->alsoWrite(kLoadingFrame);
}

std::size_t screenshotsWritten(AppLauncher& app) {
    const auto* shots = app.engine().findSystem<engine::ScreenshotSystem>();
    return shots ? shots->written().size() : 0;
}

namespace {

// What the window's title says: that the app is loading, then the page in view (the picker's
// keys change it, and a camera finds pages too).
std::string windowTitleOf(AppLauncher& app, const std::string& base) {
    // Until the app has started, the tracker system is not asked for a page at all.
    if (!app.started()) return base + ": loading";
    const tracking::ImageTargetBehaviour* page = app.engine().system<tracking::TrackerSystem>().pageInView();
    if (!page || page->currentStatus() == tracking::TrackingState::NoPose) return base + ": no page in view";
    const std::vector<std::string>& pages = content::pageTargetNames();
    const auto at = std::find(pages.begin(), pages.end(), page->trackedName());
    if (at == pages.end()) return base + ": " + page->trackedName();
    // at is an offset from zero, hence the + 1: the first page reads as 1. A page outside the list
    // was already shown by name alone.
    return base + ": " + page->trackedName() + " (" + std::to_string(at - pages.begin() + 1) + " of " +
           std::to_string(pages.size()) + ")";
}

}  // namespace

int runWindowedApp(AppLauncher& app, const CommandLine& options) {
    app.open();
    std::string picked;  // the picker's page, found again once the app has started
    engine::DesktopFrontEnd::WindowOptions window;
    std::shared_ptr<LiveCameraPicture> live;
    std::shared_ptr<PagePaperPictures> paper;
    if (const tracking::CameraTrackerSource* camera = app.camera()) {
        live = std::make_shared<LiveCameraPicture>(*camera);
        window.cameraPicture = [live] { return live->current(); };
    } else {
        paper = std::make_shared<PagePaperPictures>();
        window.onPagePicked = [&app, &picked](const std::string& target, bool found) {
            // Losing a page clears the memory, so a page picked and dropped again during loading
            // is not found at the start.
            picked = found ? target : std::string();
            if (found)
                app.tracker().find(target);
            else
                app.tracker().lose(target);
        };
        window.pageTargets = content::pageTargetNames();
        window.pagePicture = [paper, &app](const std::string& target) { return paper->of(app.engine(), target); };
    }
    std::int64_t frame = 0;
    // base is a copy of the plain title, so a new title is built from that and does not grow on
    // the last one.
    window.windowTitle = [&app, base = window.title] { return windowTitleOf(app, base); };
    bool started = false;
    // Holds started, frame and picked by reference; they are locals of this function, which waits
    // in runWindowed while the callback is in use.
    const auto perFrame = [&](engine::Engine&) {
        if (!started && app.started()) {
            started = true;
            // A page chosen while the app was loading had no page target yet to be found.
            if (!picked.empty() && !app.camera()) app.tracker().find(picked);
            app.engine().system<SessionRecorder>().begin();
        }
        // With `--frames 3` the answer is yes to three calls and no to the fourth. Without the
        // option the counter is not touched.
        return !options.frames || frame++ < *options.frames;
    };
    try {
        return engine::DesktopFrontEnd::runWindowed(app.engine(), window, perFrame);
    } catch (const std::runtime_error& error) {
        std::cerr << "muddle: cannot open a window (" << error.what() << "); try --headless\n";
        return 1;
    }
}
