#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/platform/PlatformServices.h"

namespace engine {

class Engine;
class HeadlessPlatform;

// Links that leave the app and what the app may say about the device. Until a front end installs
// the desktop's services, a HeadlessPlatform stands in (tests read it through headless()).
class Platform : public EngineSystem {
public:
    explicit Platform(Engine& engine);
    ~Platform() override;

    void setServices(std::unique_ptr<PlatformServices> services);
    PlatformServices& services() { return *services_; }
    const PlatformServices& services() const { return *services_; }
    // The fake, when no other services were installed; null otherwise.
    HeadlessPlatform* headless();

    // Hands a link with a scheme ("https:", "market:", "mailto:") to the system. A link without
    // one, or one that starts like an option ("-..."), is refused with a log line.
    bool openURL(const std::string& url);
    // Opens the mail composer on a "mailto:" link with the subject and body escaped.
    bool composeMail(const std::string& address, const std::string& subject, const std::string& body);

    std::string deviceModel() const { return services_->deviceModel(); }
    std::string operatingSystem() const { return services_->operatingSystem(); }

    // Percent-escapes everything but letters, digits and "-_.~" (UTF-8 bytes one by one); a space
    // becomes "%20", never "+", which mail programs would show as it stands.
    static std::string escapeURL(std::string_view text);

private:
    Engine& engine_;
    std::unique_ptr<PlatformServices> services_;
};

}  // namespace engine
