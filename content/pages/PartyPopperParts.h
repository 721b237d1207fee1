#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

class GameManagePie;
class GameButtonFunctions;

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The pieces of the party-favour page, built by PartyPopperPage.cpp.
namespace content::pages::partypopper {

// The seven favours by type: 0-4 party favours to catch, 5 the heart, 6 Principal Barnaby.
std::vector<engine::Prefab> favourTemplates();

// The page's screen overlay: heads-up display, banner, start menu, pause and game-over windows,
// filled into the controller's fields. Returns the pause window.
engine::SceneObject& buildWindows(engine::SceneObject& pageScene, GameManagePie& manager,
                                  GameButtonFunctions& clicks);

}  // namespace content::pages::partypopper
