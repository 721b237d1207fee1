/*
 * Fits the 9:16 screen into a window, converts the resulting rectangle between window units and
 * pixels, and shifts touches into it. The rectangle comes from within(); toView() subtracts its
 * stored corner, so the touches must be in the same unit as the view.
 */
#include "engine/frontend/PortraitView.h"

#include <algorithm>
#include <cmath>

namespace engine {

PortraitView PortraitView::within(int windowWidth, int windowHeight) {
    PortraitView view;
    const int width = std::max(windowWidth, 1), height = std::max(windowHeight, 1);
    // Wider than the phone: bars at the sides; narrower: bars above and below.
    if (static_cast<long>(width) * kAspectHeight > static_cast<long>(height) * kAspectWidth) {
        // A 1920 × 1080 window has 30720 > 9720, so the view is 1080 high, 607.5 rounded to 608
        // wide, and starts at x = 656.
        view.height = height;
        view.width = std::max(1, static_cast<int>(std::lround(height * double(kAspectWidth) / kAspectHeight)));
    } else {
        view.width = width;
        view.height = std::max(1, static_cast<int>(std::lround(width * double(kAspectHeight) / kAspectWidth)));
    }
    view.x = (width - view.width) / 2;
    view.y = (height - view.height) / 2;
    return view;
}

PortraitView PortraitView::scaledTo(int windowWidth, int pixelWidth) const {
    if (windowWidth <= 0 || pixelWidth == windowWidth) return *this;
    const double scale = double(pixelWidth) / windowWidth;
    const auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

void PortraitView::toView(std::vector<WindowTouch>& touches) const {
    // Touches on the bars are kept: left of or below the view they get negative coordinates.
    for (WindowTouch& touch : touches) {
        touch.position.x -= static_cast<float>(x);
        touch.position.y -= static_cast<float>(y);
    }
}

}  // namespace engine
