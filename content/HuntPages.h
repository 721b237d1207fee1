#pragma once

#include <string>
#include <vector>

class UIResetEyeSpy;
class UITrophyTierIndicator;

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace content {

// What the hidden items reach outside their pages.
struct HuntWiring {
    UITrophyTierIndicator* indicator = nullptr;
    UIResetEyeSpy* curtains = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* hamburgerMarker = nullptr;
    engine::SceneObject* achievementsMarker = nullptr;
    engine::SceneObject* trophyTabMarker = nullptr;
    engine::SceneObject* stickerTabMarker = nullptr;
};

// The hunt page targets, in book order.
const std::vector<std::string>& huntPageNames();

// On each of the fifteen hunt pages under "Master": an "EyeSpy" scene holding the page's hidden
// object of every tier, each with the 3D trophy element it shows when found.
void buildHuntPages(engine::SceneObject& master, const HuntWiring& wiring);

}  // namespace content
