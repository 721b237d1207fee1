/*
 * Ties each scene's build index to a name and to the function that builds it, without calling
 * either builder.
 */
#include "content/ContentScenes.h"

#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "engine/core/SceneManager.h"

namespace content {

void registerAppScenes(engine::SceneManager& scenes) {
    scenes.registerScene(kLoadingSceneIndex, "Loading", buildLoadingScene);
    scenes.registerScene(kMainSceneIndex, "Main", buildMainScene);
}

}  // namespace content
