#pragma once

#include <string>

#include "engine/platform/PlatformServices.h"

namespace engine {

// The phone's or computer's browser: links open in a new tab (the menus ask the parental gate
// first), the device and system are what the browser tells of itself, and the on-screen
// keyboard covers what the page's visual viewport loses while it is up.
class BrowserPlatform : public PlatformServices {
public:
    bool openURL(const std::string& url) override;
    std::string deviceModel() const override;
    std::string operatingSystem() const override;
    int keyboardHeight() const override;
};

}  // namespace engine
