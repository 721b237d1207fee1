#pragma once

#include "app/UIPageTargetBehavior.h"
#include "content/PageTargets.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Scene.h"

// A game page built alone, the way the main scene builds it, shown and stepped once: where every
// game benchmark starts.
struct GamePageBench {
    engine::HeadlessPlayer player{7};
    engine::SceneObject& target;
    engine::SceneObject& scene;

    GamePageBench(const char* targetName, content::PageBuilder build, const char* dataPath = "/tmp")
        : target(player.createScene("Main").createObject(targetName)), scene(target.createChild("Scene")) {
        player.engine().setPersistentDataPath(dataPath);
        scene.setActive(false);
        build({target.addComponent<UIPageTargetBehavior>(), scene});
        scene.setActive(true);
        player.step();
    }
};
