/*
 * Gives a page scene its own screen canvas at a chosen draw order, with the button click handler
 * and a pop sound on that same object.
 */
#include "content/pages/PageCanvas.h"

#include "app/GameButtonFunctions.h"
#include "content/UiBuilding.h"
#include "content/pages/PageKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace content::pages {

PageCanvas addPageCanvas(engine::SceneObject& pageScene, const std::string& name, int sortingOrder) {
    engine::SceneObject& canvas = screenLayer(pageScene, name);
    canvas.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
    auto& clicks = canvas.addComponent<GameButtonFunctions>();
    addSound(canvas, TapSound::Pop, 0.8f);
    clicks.uISounds = {tapSound(pageScene.engine(), TapSound::Pop)};
    // Both members are references into the scene, not owners.
    return {canvas, clicks};
}

}  // namespace content::pages
