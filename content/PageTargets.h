#pragma once

#include <string>
#include <vector>

class ApplicationPauseHandler;

namespace content {
struct MenuCanvas;
}

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kMasterTag = "Master";

// The page targets under "Master", in child order.
const std::vector<std::string>& pageTargetNames();

// "Master" and its page targets, named as in the book plan, each with its page scene (hidden
// until the page is found) as first child. A shown page scene hides the point-the-camera banner.
void buildPageTargets(engine::Scene& scene, ApplicationPauseHandler& pauseHandler, const MenuCanvas& menus);

}  // namespace content
