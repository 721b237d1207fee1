/*
 * Builds the start-up screen and hands its parts to the scripts that run it. The visible pieces
 * come first, with blank labels, because the scripts on the "Loader" object are given pointers to
 * them: the translator takes the title and the loading text, the loader takes the camera, the
 * slider and the percentage. The objects must therefore stay alive as long as those scripts use
 * them.
 */
#include "content/LoadingScene.h"

#include "app/LoadingScreenScript.h"
#include "app/LoadingScreenTranslatorScript.h"
#include "content/UiBuilding.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace content {

namespace {

const engine::Color kBackground = engine::Color::fromBytes(38, 30, 84);
const engine::Color kBarTrack = engine::Color::fromBytes(255, 255, 255, 60);
const engine::Color kBarFill = engine::Color::fromBytes(255, 196, 37);

}  // namespace

void buildLoadingScene(engine::Scene& scene) {
    // A camera of its own that shows the screen until the loader starts.
    engine::SceneObject& camera = scene.createObject("LoadingCamera");
    camera.addComponent<engine::Camera>().markedMain = true;

    engine::SceneObject& canvasObject = scene.createObject("LoadingCanvas");
    canvasObject.addComponent<engine::Canvas>();
    fillParent(canvasObject);
    addImage(canvasObject, kBackground).raycastTarget = false;

    auto& title =
        addLabel(uiChild(canvasObject, "Title", {0.5f, 0.62f}, {0, 0}, {960, 320}).object(), "", 60);
    auto& loading =
        addLabel(uiChild(canvasObject, "LoadingText", {0.5f, 0.42f}, {0, 0}, {900, 120}).object(), "", 50);

    engine::SceneObject& bar =
        uiChild(canvasObject, "ProgressBar", {0.5f, 0.34f}, {0, 0}, {800, 48}).object();
    addImage(bar, kBarTrack);
    auto& slider = bar.addComponent<engine::Slider>();
    // The bar just reports progress, so the user must not be able to drag it.
    slider.interactable = false;
    // The fill is stretched over the whole track and then given to the slider as the part that
    // shows its value. It is a child of the bar, so it is drawn over the track's image.
    auto& fill = uiChild(bar, "Fill", {0, 0.5f}, {0, 0}, {0, 0});
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    addImage(fill.object(), kBarFill);
    slider.fillRect = &fill;
    auto& percentage =
        addLabel(uiChild(canvasObject, "Percentage", {0.5f, 0.28f}, {0, 0}, {400, 80}).object(), "", 44);

    engine::SceneObject& loaderObject = scene.createObject("Loader");
    auto& translator = loaderObject.addComponent<LoadingScreenTranslatorScript>();
    translator.texts = {&title, &loading};
    auto& loader = loaderObject.addComponent<LoadingScreenScript>();
    loader.bSCamera = &camera;
    loader.slider = &slider;
    loader.text = &percentage;
}

}  // namespace content
