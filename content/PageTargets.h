#pragma once

#include <string>
#include <string_view>
#include <vector>

class ApplicationPauseHandler;
class UIPageTargetBehavior;

namespace content {
struct MenuCanvas;
}

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr const char* kMasterTag = "Master";

// A page target under "Master" and its page scene, for the page's builder to fill.
struct Page {
    UIPageTargetBehavior& behaviour;
    engine::SceneObject& scene;
};
using PageBuilder = void (*)(Page);

// The page targets under "Master", in child order.
const std::vector<std::string>& pageTargetNames();

// The builder of a page target's scene; null for a name that is no page of the book.
PageBuilder pageBuilder(std::string_view target);

// "Master" and its page targets, named as in the book plan, each with its page scene (hidden
// until the page is found) as first child. A shown page scene hides the point-the-camera banner.
void buildPageTargets(engine::Scene& scene, ApplicationPauseHandler& pauseHandler, const MenuCanvas& menus);

}  // namespace content
