#include "tools/FrontEndRun.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "book/BookPages.h"
#include "content/PageTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/frontend/RunFigures.h"
#include "engine/frontend/OffscreenView.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "engine/photo/FolderPictureSaver.h"
#include "engine/photo/Photos.h"
#include "engine/render/Screen.h"
#include "tools/AppLauncher.h"
#include "tools/CameraChoice.h"
#include "tools/CameraPictures.h"
#include "tools/CommandLine.h"
#include "tools/SessionRecorder.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"
#include "tracking/camera/CameraTrackerSource.h"

namespace {

// What the camera shows behind the scene in headless pictures: the camera's picture, or without a
// camera tracker the page in view lying on the desk.
std::function<engine::TextureHandle()> headlessBackground(AppLauncher& app) {
    if (const tracking::CameraTrackerSource* camera = app.camera()) {
        auto live = std::make_shared<LiveCameraPicture>(*camera);
        return [live] { return live->current(); };
    }
    auto paper = std::make_shared<PagePaperPictures>();
    engine::Engine& engine = app.engine();
    return [paper, &engine] { return paper->current(engine); };
}

engine::Photos::Stamp localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

bool startScreenshots(AppLauncher& app, const std::string& directory, int every, bool window) {
    auto& shots = app.engine().system<engine::ScreenshotSystem>();
    try {
        if (window)
            shots.startFromWindow(directory, every);
        else
            shots.start(directory, every);
    } catch (const std::runtime_error& error) {
        std::cerr << "muddle: cannot take screenshots: " << error.what() << "\n";
        return false;
    }
    shots.setBackgroundSource(headlessBackground(app));
    return true;
}

void startPhotos(AppLauncher& app, const std::string& folder, bool headless) {
    engine::Photos& photos = app.engine().system<engine::Photos>();
    if (!folder.empty()) photos.setSaver(std::make_unique<engine::FolderPictureSaver>(folder));
    if (!headless) {
        photos.setClock(localTime);
        return;  // the window takes the photo after it has drawn the frame
    }
    // Drawn offscreen on the CPU at the engine's screen size, the first time a photo is asked for.
    auto view = std::make_shared<std::unique_ptr<engine::OffscreenView>>();
    engine::Engine& engine = app.engine();
    photos.setGrabber([view, &engine, background = headlessBackground(app)]() -> engine::PixelImage {
        const engine::Screen& screen = engine.system<engine::Screen>();
        if (!*view || (*view)->width() != screen.width || (*view)->height() != screen.height)
            *view = std::make_unique<engine::OffscreenView>(screen.width, screen.height);
        return (*view)->render(engine, background(), false);
    });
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

namespace {

// What the window's callbacks share, from frame to frame (on the heap: in the browser the frames
// outlive the call that started them).
struct WindowedApp {
    std::shared_ptr<AppLauncher> app;
    std::optional<std::int64_t> frames;  // --frames
    std::string picked;                  // the picker's page, found again once the app has started
    std::int64_t frame = 0;
    bool started = false;
};

}  // namespace

int runWindowedApp(const std::shared_ptr<AppLauncher>& launcher, const CommandLine& options) {
    AppLauncher& app = *launcher;
    app.open();
    auto state = std::make_shared<WindowedApp>();
    state->app = launcher;
    state->frames = options.frames;
    engine::DesktopFrontEnd::WindowOptions window;
    window.keepAlive = state;
    if (const tracking::CameraTrackerSource* camera = app.camera()) {
        auto live = std::make_shared<LiveCameraPicture>(*camera);
        window.cameraPicture = [live] { return live->current(); };
    } else {
        auto paper = std::make_shared<PagePaperPictures>();
        window.onPagePicked = [state](const std::string& target, bool found) {
            state->picked = found ? target : std::string();
            if (found)
                state->app->tracker().find(target);
            else
                state->app->tracker().lose(target);
        };
        window.pageTargets = content::pageTargetNames();
        window.pageLabel = [](const std::string& target) {
            const book::BookPage* page = book::findPage(target);
            return page ? page->pageLabel : std::string();
        };
        window.pagePicture = [paper, state](const std::string& target) {
            return paper->of(state->app->engine(), target);
        };
    }
    window.windowTitle = [state, base = window.title] { return windowTitleOf(*state->app, base); };
    const auto perFrame = [state](engine::Engine&) {
        AppLauncher& app = *state->app;
        if (!state->started && app.started()) {
            state->started = true;
            // A page chosen while the app was loading had no page target yet to be found.
            if (!state->picked.empty() && !app.camera()) app.tracker().find(state->picked);
            app.engine().system<SessionRecorder>().begin();
        }
        // The page tracker's time over the camera's latest image, for the browser's benchmark.
        if (const tracking::CameraTrackerSource* camera = app.camera(); camera && state->started) {
            const tracking::PageTrackerTimes& process = camera->lastProcessTime();
            // A search that found the page is the tracker's dearest image; one of the desk is cheap.
            const char* kind = process.following ? "follow" : process.found ? "find" : "search";
            engine::RunFigures::note(kind, process.seconds * 1000);
            // Within a find, the search of the whole image alone (without placing the corners
            // exactly or starting the follower), as bench_tracking reports it natively.
            if (!process.following && process.found)
                engine::RunFigures::note("find-search", process.searchSeconds * 1000);
        }
        return !state->frames || state->frame++ < *state->frames;
    };
    engine::Photos& photos = app.engine().system<engine::Photos>();
    // A recorded session runs the frames its headless replay runs: each the headless frame's length.
    if (!options.record.empty()) window.fixedFrameSeconds = engine::HeadlessPlayer::kDefaultFrameDuration;
    window.wantsScenePicture = [&photos] { return photos.wantsPicture(); };
    window.scenePicture = [&photos](const engine::PixelImage& picture) { photos.deliver(picture); };
    try {
        return engine::DesktopFrontEnd::runWindowed(app.engine(), window, perFrame);
    } catch (const std::runtime_error& error) {
        std::cerr << "muddle: cannot open a window (" << error.what() << "); try --headless\n";
        return 1;
    }
}
