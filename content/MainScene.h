#pragma once

namespace engine {
class Scene;
}

namespace content {

// Build index 1: the AR camera, the page targets under "Master", the menus with the scan-loss
// banner, and the long-lived managers.
void buildMainScene(engine::Scene& scene);

}  // namespace content
