#pragma once

class UIHuntMap;

namespace engine {
class SceneObject;
}

namespace content {

struct MenuKit;

// The map of the hunt at the bottom of the Riz Uru window's panel: the fifteen hunt pages in
// book order, five to a row, each a small picture with its tick and its hint badge.
UIHuntMap& buildHuntMap(const MenuKit& kit, engine::SceneObject& panel);

// Gives the map each page's hidden objects, once the hunt pages stand under "Master".
void connectHuntMap(UIHuntMap& map, const engine::SceneObject& master);

}  // namespace content
