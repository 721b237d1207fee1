#pragma once

namespace engine {
class Scene;
}

namespace content {

// Build index 0: the book's title, the loading text and the progress bar with its percentage.
void buildLoadingScene(engine::Scene& scene);

}  // namespace content
