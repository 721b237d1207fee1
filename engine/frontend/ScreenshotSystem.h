#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/frontend/DrawList.h"

namespace engine {

class Engine;
class OffscreenView;
class Screenshotter;

// Headless pictures: once started, every N-th frame the engine finishes is drawn offscreen and
// written as DIR/frame_NNNNN.png, whoever steps the engine (a scenario, a test, a demo). Taking
// pictures changes nothing the app sees: they are drawn `width` pixels wide in the shape of the
// engine's screen, which keeps its size (a phone's screen drawn at a smaller scale).
class ScreenshotSystem : public EngineSystem {
public:
    using BackgroundSource = std::function<TextureHandle()>;

    explicit ScreenshotSystem(Engine& engine);
    ~ScreenshotSystem() override;

    // Throws std::runtime_error when the folder cannot be written.
    void start(const std::string& directory, int every, int width = 540);
    // Pictures of the window's own frames instead, as the window shows them: the window hands
    // each frame wanted (wantsWindowFrame) after drawing it. Throws when the folder cannot be written.
    void startFromWindow(const std::string& directory, int every);
    bool started() const { return view_ != nullptr || fromWindow_; }
    bool wantsWindowFrame() const { return pendingWindowFrame_ >= 0; }
    void deliverWindowFrame(const PixelImage& frame);
    // The camera picture behind the scene; without a source, an empty table top.
    void setBackgroundSource(BackgroundSource source) { background_ = std::move(source); }

    // Also writes this frame, whatever `every` says (a moment a run wants to show).
    void alsoWrite(std::int64_t frame) { alsoWrite_.insert(frame); }

    // The current frame as it would be written.
    PixelImage capture();
    const std::vector<std::string>& written() const;

    void endOfFrame() override;

private:
    TextureHandle background() const;

    Engine& engine_;
    std::unique_ptr<OffscreenView> view_;
    std::unique_ptr<Screenshotter> shots_;
    BackgroundSource background_;
    TextureHandle tableTop_;
    std::set<std::int64_t> alsoWrite_;
    bool fromWindow_ = false;
    std::int64_t pendingWindowFrame_ = -1;
};

}  // namespace engine
