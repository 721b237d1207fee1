#pragma once

#include "content/AchievementsMenu.h"
#include "content/HuntDisplay.h"

class UIButtonFunctions;

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

struct MenuCanvas {
    UIButtonFunctions* buttonFunctions = nullptr;
    engine::SceneObject* scanLossBanner = nullptr;
    engine::SceneObject* pointCameraBanner = nullptr;
    HuntDisplay hunt;
    AchievementsMenu achievements;
};

// The "Menus" canvas: the menu actions, the "Page Lost" banner with its countdown graphic and the
// point-the-camera banner, drawn above everything.
MenuCanvas buildMenuCanvas(engine::Scene& scene);

}  // namespace content
