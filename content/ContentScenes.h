#pragma once

namespace engine {
class SceneManager;
}

// The app's two scenes by build index: 0 the loading scene, 1 the main scene.
namespace content {

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;

void registerAppScenes(engine::SceneManager& scenes);

}  // namespace content
