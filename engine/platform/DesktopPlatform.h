#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace engine {

// The Linux desktop: links go to the desktop's opener (xdg-open), started directly with the link
// as its one argument, never through a shell, so nothing in a link is ever run as a command. The
// on-screen keyboard takes no room (typing comes from the real keyboard).
class DesktopPlatform : public PlatformServices {
public:
    // `opener` is looked up on PATH; tests give a stand-in.
    explicit DesktopPlatform(std::string opener = "xdg-open");
    ~DesktopPlatform() override;

    bool openURL(const std::string& url) override;
    std::string deviceModel() const override;
    std::string operatingSystem() const override;
    int keyboardHeight() const override { return 0; }

    // Waits for every opener started so far to finish; their exit statuses, in start order.
    std::vector<int> waitForOpeners();

private:
    void reapFinished();

    std::string opener_;
    std::vector<pid_t> running_;
};

}  // namespace engine
