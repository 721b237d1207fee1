#pragma once

#include <string>

namespace engine {

// What the device underneath offers the app: the desktop's (DesktopPlatform) or a headless fake
// that tests read (HeadlessPlatform).
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Hands a link to the system (browser, store, mail composer). False when it could not.
    virtual bool openURL(const std::string& url) = 0;
    virtual std::string deviceModel() const = 0;
    virtual std::string operatingSystem() const = 0;
    // Pixels of the screen's height that the on-screen keyboard covers while it is shown.
    virtual int keyboardHeight() const = 0;
};

}  // namespace engine
