#pragma once

#include <vector>

#include "engine/frontend/WindowInput.h"

namespace engine {

// The app's portrait screen inside a window of any shape: the largest rectangle of the phone's
// 9:16 that fits, centred, with bars beside or above and below it. Origin at the bottom left.
struct PortraitView {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    // The view inside a window of this size (window units or pixels alike).
    static PortraitView within(int windowWidth, int windowHeight);

    // The same view in another unit: a window `windowWidth` units wide whose drawing surface is
    // `pixelWidth` pixels wide (a high-DPI screen has more pixels than units).
    PortraitView scaledTo(int windowWidth, int pixelWidth) const;

    // Window touches (origin bottom left) made relative to the view.
    void toView(std::vector<WindowTouch>& touches) const;
};

}  // namespace engine
