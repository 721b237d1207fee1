#pragma once

#include "content/AchievementsMenu.h"
#include "content/HuntDisplay.h"

class UIButtonFunctions;

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

struct MenuCanvas {
    UIButtonFunctions* buttonFunctions = nullptr;
    engine::SceneObject* scanLossBanner = nullptr;
    engine::Button* scanLossCancel = nullptr;  // ends the countdown at once
    engine::SceneObject* pointCameraBanner = nullptr;
    engine::SceneObject* menuButton = nullptr;  // games hide it while their own buttons sit there
    engine::SceneObject* wrongBookWondrousDays = nullptr;
    engine::SceneObject* wrongBookGlassRiddle = nullptr;
    HuntDisplay hunt;
    AchievementsMenu achievements;
};

// The "Menus" canvas: the menu actions; the menu button with the main menu and every window it
// leads to (Riz Uru, achievements, settings, language, help, credits, purchase), the parental gate
// and its questions, messages, the book-ownership question and the wrong-book screens; above them
// the point-the-camera banner and the "Page Lost" banner with its countdown graphic.
MenuCanvas buildMenuCanvas(engine::Scene& scene);

}  // namespace content
