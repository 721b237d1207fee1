/*
 * Turns finished engine frames into picture files along one of two routes. After start(),
 * endOfFrame() renders a wanted frame offscreen and writes it at once; after startFromWindow(), it
 * only notes the frame number, and the write waits for deliverWindowFrame(). Both routes share
 * shots_, which is null until a start succeeds.
 */
#include "engine/frontend/ScreenshotSystem.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/frontend/OffscreenView.h"
#include "engine/frontend/Screenshotter.h"
#include "engine/frontend/TableTop.h"
#include "engine/render/Screen.h"

namespace engine {

ScreenshotSystem::ScreenshotSystem(Engine& engine) : engine_(engine) {}

ScreenshotSystem::~ScreenshotSystem() = default;

void ScreenshotSystem::start(const std::string& directory, int every, int width) {
    const Screen& screen = engine_.system<Screen>();
    // Keeps the screen's shape: 540 wide for a 1080 × 1920 screen gives 960 high. A zero screen
    // width would divide by zero, so 9:16 stands in.
    const int height = screen.width > 0 ? static_cast<int>(std::lround(static_cast<double>(width) * screen.height /
                                                                        screen.width))
                                        : width * 16 / 9;
    // Held locally until the folder check passes, so that failure leaves the members as they were.
    auto shots = std::make_unique<Screenshotter>(directory, every);
    if (const std::string problem = shots->prepareFolder(); !problem.empty())
        throw std::runtime_error(problem);
    view_ = std::make_unique<OffscreenView>(width, height);
    shots_ = std::move(shots);
}

void ScreenshotSystem::startFromWindow(const std::string& directory, int every) {
    auto shots = std::make_unique<Screenshotter>(directory, every);
    if (const std::string problem = shots->prepareFolder(); !problem.empty())
        throw std::runtime_error(problem);
    shots_ = std::move(shots);
    fromWindow_ = true;
}

void ScreenshotSystem::deliverWindowFrame(const PixelImage& frame) {
    if (pendingWindowFrame_ < 0 || !shots_) return;
    shots_->write(pendingWindowFrame_, frame);
    // Back to -1, so a second delivery of the same frame is ignored.
    pendingWindowFrame_ = -1;
}

TextureHandle ScreenshotSystem::background() const {
    if (background_)
        if (TextureHandle picture = background_()) return picture;
    return tableTop_;
}

PixelImage ScreenshotSystem::capture() {
    if (!view_) return {};
    if (!tableTop_) tableTop_ = makeTableTop();
    return view_->render(engine_, background());
}

const std::vector<std::string>& ScreenshotSystem::written() const {
    static const std::vector<std::string> none;
    return shots_ ? shots_->written() : none;
}

void ScreenshotSystem::endOfFrame() {
    const std::int64_t frame = engine_.time().frameCount();
    // erase() tests and removes a request in one step; it runs only when the interval does not
    // already pick this frame.
    if (!shots_ || !(shots_->wants(frame) || alsoWrite_.erase(frame) > 0)) return;
    if (fromWindow_)
        pendingWindowFrame_ = frame;  // written once the window has drawn it
    else if (view_)
        shots_->write(frame, capture());
}

}  // namespace engine
