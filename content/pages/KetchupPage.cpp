// The ketchup page (page 21): the picnic's two bottles and hot dog at the top of the page, and
// every tap below a splat of the chosen sauce.
#include <string>

#include "content/UiBuilding.h"
#include "content/assets/DrawnOnce.h"
#include "content/assets/StickerPictures.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/PageKit.h"
#include "content/pages/StickerPageKit.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "stickers/SplatterDestroyScript.h"
#include "stickers/SplatterScript.h"

namespace content::pages {

namespace {

// Both sauces are sized with this one number, so neither leaves a bigger splat than the other.
constexpr float kSplatSize = 3.4f;
constexpr float kBarHeight = 250;
constexpr float kButtonSize = 170;

// Stacks three upright cylinders, each starting where the last ends: the bottle fills 0 to 2.4,
// the cap 2.4 to 2.8 and the nozzle 2.8 to 3.2. A change to one height means moving every part
// above it.
engine::SceneObject& addBottle(engine::SceneObject& parent, const std::string& name, Vec3 position,
                               Color sauce, Color cap) {
    engine::SceneObject& bottle = parent.createChild(name);
    bottle.transform().setLocalPosition(position);
    addPart(bottle, "Bottle", PrimitiveType::Cylinder, sauce, {0, 1.2f, 0}, {1, 2.4f, 1});
    addPart(bottle, "Cap", PrimitiveType::Cylinder, cap, {0, 2.6f, 0}, {0.5f, 0.4f, 0.5f});
    addPart(bottle, "Nozzle", PrimitiveType::Cylinder, cap, {0, 3, 0}, {0.16f, 0.4f, 0.16f});
    return bottle;
}

void addHotDog(engine::SceneObject& parent, Vec3 position) {
    engine::SceneObject& plate = parent.createChild("HotDogPlate");
    plate.transform().setLocalPosition(position);
    addPart(plate, "Plate", PrimitiveType::Cylinder, Color::white(), {0, 0.08f, 0}, {4, 0.16f, 4});
    // The bun and sausage are upright capsules turned 90 degrees about z so that they lie along x.
    // The sausage is 3.2 long against the bun's 2.8, so 0.2 of it shows at either end.
    addPart(plate, "Bun", PrimitiveType::Capsule, Color::fromBytes(225, 177, 44), {0, 0.4f, 0},
            {0.8f, 2.8f, 0.8f}, {0, 0, 90});
    addPart(plate, "Sausage", PrimitiveType::Capsule, Color::fromBytes(192, 57, 43), {0, 0.7f, 0},
            {0.44f, 3.2f, 0.44f}, {0, 0, 90});
}

// A splat lying flat, with a squelch as it lands; it goes when its page is hidden.
engine::Prefab splatTemplate(const std::string& name, SpriteRef picture) {
    // The picture is moved into the builder, which therefore holds it after this function returns.
    // Each run copies it to the new renderer and leaves the held one for the next splat.
    return {name, [picture = std::move(picture)](engine::SceneObject& root) {
                root.addComponent<engine::SpriteRenderer>().sprite = picture;
                root.addComponent<SplatterDestroyScript>();
                addSound(root, TapSound::Splash, 0.6f).playOnAwake = true;
            }};
}

}  // namespace

void buildPicnicSplats(engine::SceneObject& pageScene) {
    const StickerPictures& pictures = drawnOnce<StickerPictures>(pageScene.engine(), "Content/StickerPictures");

    engine::SceneObject& picnic = pageScene.createChild("Picnic");
    addBottle(picnic, "Ketchup", {-7.4f, 0, 6.5f}, Color::fromBytes(214, 48, 49), Color::white());
    addBottle(picnic, "Mustard", {7.4f, 0, 6.5f}, Color::fromBytes(246, 185, 59),
              Color::fromBytes(214, 48, 49));
    addHotDog(picnic, {0, 0, 7});

    addPageSurface(pageScene, engine::Layers::KetchupPage);
    auto& splatter = pageScene.addComponent<SplatterScript>();
    splatter.sceneCamera = arCamera(pageScene);
    // Splats get an origin of their own, one unit towards negative z from the page's middle, while
    // the bottles and hot dog stand at z 6.5 and 7.
    splatter.origin = &pageScene.createChild("SplatArea");
    splatter.origin->transform().setLocalPosition({0, 0, -1});
    splatter.ketchupSprite = splatTemplate("KetchupSplat", sizedForWorld(pictures.ketchupSplat, kSplatSize));
    splatter.mustardSprite = splatTemplate("MustardSplat", sizedForWorld(pictures.mustardSplat, kSplatSize));

    const PageCanvas canvas = addPageCanvas(pageScene);
    engine::SceneObject& bar = addButtonBar(canvas.root, kBarHeight);
    // Makes the tap handler for one sauce, 0 for ketchup and 1 for mustard. The sauce is copied
    // because the parameter is gone by the time of a tap; the splatter is held by reference, so
    // the component must live as long as the buttons.
    const auto choose = [&splatter](int sauce) {
        return [&splatter, sauce](engine::SceneObject& self) {
            splatter.AssignSplatValue(sauce);
            splatter.SetIndicatorPosition(&self);
        };
    };
    engine::Button& ketchup = pictureButton(bar, "KetchupButton", {-140, 0}, kButtonSize,
                                            pictures.ketchupBottle, canvas.clicks, choose(0));
    pictureButton(bar, "MustardButton", {140, 0}, kButtonSize, pictures.mustardBottle, canvas.clicks,
                  choose(1));
    // The marker is 186 across, 8 more than the button on each side, and it starts on the ketchup
    // button. Later taps pass their own button to SetIndicatorPosition.
    splatter.indicator = &addChoiceMarker(ketchup.object(), kButtonSize + 16, pictures.chosenRing);
}

}  // namespace content::pages
