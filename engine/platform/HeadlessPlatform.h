#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace engine {

// The platform of tests and headless runs: links are noted instead of opened, the device and
// its keyboard are whatever the test sets.
class HeadlessPlatform : public PlatformServices {
public:
    bool openURL(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }
    std::string deviceModel() const override { return model; }
    std::string operatingSystem() const override { return system; }
    int keyboardHeight() const override { return keyboard; }

    std::vector<std::string> openedLinks;
    std::string model = "Headless Phone";
    std::string system = "Headless OS 1.0";
    int keyboard = 0;
};

}  // namespace engine
