#pragma once

#include <string>

class GameButtonFunctions;

namespace engine {
class SceneObject;
}  // namespace engine

namespace content::pages {

// A page's own screen canvas, drawn over the page, with the click sound of its game buttons.
struct PageCanvas {
    engine::SceneObject& root;
    GameButtonFunctions& clicks;
};

// A canvas filling the screen as the child `name` of the page's scene; canvases with a higher
// `sortingOrder` draw over lower ones.
PageCanvas addPageCanvas(engine::SceneObject& pageScene, const std::string& name, int sortingOrder);

}  // namespace content::pages
