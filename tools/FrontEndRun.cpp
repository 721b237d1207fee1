#include "tools/FrontEndRun.h"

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
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/camera/CameraTrackerSource.h"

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
        engine::Engine& engine = app.engine();
        shots.setBackgroundSource([paper, &engine] { return paper->current(engine); });
    }
    return true;
}

std::size_t screenshotsWritten(AppLauncher& app) {
    const auto* shots = app.engine().findSystem<engine::ScreenshotSystem>();
    return shots ? shots->written().size() : 0;
}

int runWindowedApp(AppLauncher& app, const CommandLine& options) {
    app.open();
    engine::DesktopFrontEnd::WindowOptions window;
    std::shared_ptr<LiveCameraPicture> live;
    std::shared_ptr<PagePaperPictures> paper;
    if (const tracking::CameraTrackerSource* camera = app.camera()) {
        live = std::make_shared<LiveCameraPicture>(*camera);
        window.cameraPicture = [live] { return live->current(); };
    } else {
        paper = std::make_shared<PagePaperPictures>();
        window.onPagePicked = [&app](const std::string& target, bool found) {
            if (found)
                app.tracker().find(target);
            else
                app.tracker().lose(target);
        };
        window.pageTargets = content::pageTargetNames();
        window.pagePicture = [paper, &app](const std::string& target) { return paper->of(app.engine(), target); };
    }
    std::int64_t frame = 0;
    bool cameraMatched = false;
    const auto perFrame = [&](engine::Engine&) {
        if (!cameraMatched) cameraMatched = matchArCameraToTracker(app);
        return !options.frames || frame++ < *options.frames;
    };
    try {
        return engine::DesktopFrontEnd::runWindowed(app.engine(), window, perFrame);
    } catch (const std::runtime_error& error) {
        std::cerr << "muddle: cannot open a window (" << error.what() << "); try --headless\n";
        return 1;
    }
}
