#include "tools/FrontEndRun.h"

#include <iostream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "tools/AppLauncher.h"
#include "content/PageTargets.h"
#include "tracking/ScriptedTrackerSource.h"

bool startScreenshots(engine::Engine& engine, const std::string& directory, int every) {
    try {
        engine.system<engine::ScreenshotSystem>().start(directory, every);
        return true;
    } catch (const std::runtime_error& error) {
        std::cerr << "muddle: cannot take screenshots: " << error.what() << "\n";
        return false;
    }
}

int runWindowedApp(AppLauncher& app, std::optional<std::int64_t> frames) {
    app.open();
    engine::DesktopFrontEnd::WindowOptions options;
    options.onPagePicked = [&app](const std::string& target, bool found) {
        if (found)
            app.tracker().find(target);
        else
            app.tracker().lose(target);
    };
    options.pageTargets = content::pageTargetNames();
    std::int64_t frame = 0;
    const auto perFrame = [&](engine::Engine&) { return !frames || frame++ < *frames; };
    try {
        return engine::DesktopFrontEnd::runWindowed(app.engine(), options, perFrame);
    } catch (const std::runtime_error& error) {
        std::cerr << "muddle: cannot open a window (" << error.what() << "); try --headless\n";
        return 1;
    }
}
