// Page 17, where a drone flies over a landing pad, steered by two sticks on the screen, and
// page 23, where a shuttle flies to and fro while a toy drops characters through a hoop to be
// caught with a tap.
#include <cmath>
#include <type_traits>

#include "content/UiBuilding.h"
#include "content/assets/SpritePainter.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/SceneryKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "page/BackForth.h"
#include "page/DroneController_17.h"
#include "page/JoystickController.h"
#include "page/JoystickController1.h"
#include "page/ballDrop.h"
#include "page/ballEmmitter.h"

namespace content::pages {

namespace {

using engine::SceneObject;
using engine::Vec2;

// Full tilt crosses the page in about three seconds.
constexpr float kDroneSpeed = 7;
// The arrow picture is laid over the base at this same size. Its tips at 0.96 of the picture fall
// 138 units from the centre, inside the base's circle of radius 144. The inner ends fall at 102,
// clear of the resting knob, which is 130 across.
constexpr float kStickSize = 300;

// Shape positions and radii are fractions of the picture, so the 128 pixels set sharpness, not
// proportions. The dark fill has alpha 120 of 255, so the page shows through under the player's
// thumb.
std::shared_ptr<engine::Sprite> stickBase() {
    SpritePainter p(128);
    p.fill(SpritePainter::circle({0.5f, 0.5f}, 0.48f), Color::fromBytes(45, 52, 54, 120))
        .fill(SpritePainter::ring({0.5f, 0.5f}, 0.46f, 0.03f), Color::fromBytes(255, 255, 255, 200));
    return p.sprite();
}

std::shared_ptr<engine::Sprite> stickKnob(Color color) {
    SpritePainter p(128);
    p.fill(SpritePainter::circle({0.5f, 0.5f}, 0.46f), color)
        .fill(SpritePainter::ring({0.5f, 0.5f}, 0.44f, 0.05f), Color::white())
        .fill(SpritePainter::circle({0.42f, 0.58f}, 0.12f), Color::fromBytes(255, 255, 255, 110));
    return p.sprite();
}

// Up and down arrows beside the lift stick, or a cross of four beside the steering one.
std::shared_ptr<engine::Sprite> stickArrows(bool upDownOnly) {
    // The vertical pair is drawn for both sticks and the sideways pair is added for steering, so
    // the lift stick shows no direction that it isn't meant for.
    SpritePainter p(128);
    const Color white = Color::fromBytes(255, 255, 255, 220);
    p.fill(SpritePainter::polygon({{0.5f, 0.96f}, {0.42f, 0.84f}, {0.58f, 0.84f}}), white)
        .fill(SpritePainter::polygon({{0.5f, 0.04f}, {0.58f, 0.16f}, {0.42f, 0.16f}}), white);
    if (!upDownOnly)
        p.fill(SpritePainter::polygon({{0.04f, 0.5f}, {0.16f, 0.42f}, {0.16f, 0.58f}}), white)
            .fill(SpritePainter::polygon({{0.96f, 0.5f}, {0.84f, 0.58f}, {0.84f, 0.42f}}), white);
    return p.sprite();
}

// Stick can be any component type with bgImg, joystickImg, character and speed fields. The base
// object carries both the touchable picture and the stick component, while the arrows and knob are
// children of it, the knob created last.
template <class Stick>
Stick& addStick(SceneObject& canvas, const std::string& name, Vec2 anchor, Vec2 position, Color knobColor,
                engine::Rigidbody& drone) {
    engine::RectTransform& base = uiChild(canvas, name, anchor, position, {kStickSize, kStickSize});
    engine::Image& baseImage = addImage(base.object(), Color::white());
    baseImage.sprite = stickBase();
    engine::RectTransform& arrows =
        uiChild(base.object(), "Arrows", {0.5f, 0.5f}, {}, {kStickSize, kStickSize});
    engine::Image& arrowImage = addImage(arrows.object(), Color::white());
    // The arrows follow from the stick's type: JoystickController1 gets up and down, and another
    // type gets the cross of four. A new lift-style controller would have to be added to this
    // test.
    arrowImage.sprite = stickArrows(std::is_same_v<Stick, JoystickController1>);
    // Arrows and knob are left out of raycasts so that a touch on either still reaches the base,
    // which is the object that has the stick component.
    arrowImage.raycastTarget = false;
    engine::RectTransform& knob = uiChild(base.object(), "Knob", {0.5f, 0.5f}, {}, {130, 130});
    engine::Image& knobImage = addImage(knob.object(), Color::white());
    knobImage.sprite = stickKnob(knobColor);
    knobImage.raycastTarget = false;
    auto& stick = base.object().addComponent<Stick>();
    stick.bgImg = &baseImage;
    stick.joystickImg = &knobImage;
    stick.character = &drone;
    stick.speed = kDroneSpeed;
    return stick;
}

// The root holds the rigidbody, collider and sound, and the visible parts hang from the body. Code
// that moves the drone works on the root, and the parts follow.
Figure addDrone(SceneObject& pageScene, Vec3 at) {
    Figure drone = addFigureRoot(pageScene, "Drone", at);
    addPart(drone.body, "Hull", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {}, {1.6f, 0.5f, 1.6f});
    addPart(drone.body, "Camera", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {0, -0.3f, -0.6f},
            {0.5f, 0.5f, 0.5f});
    for (int i = 0; i < 4; ++i) {
        // The halves of the count pick the side in x and the parity picks the side in z: 0 gives
        // (-1.2, -1.2), 1 gives (-1.2, 1.2), 2 gives (1.2, -1.2) and 3 gives (1.2, 1.2). A rotor
        // sits on the corner itself, its arm halfway there.
        const Vec3 corner{i < 2 ? -1.2f : 1.2f, 0.2f, i % 2 ? 1.2f : -1.2f};
        addPart(drone.body, "Arm" + std::to_string(i), PrimitiveType::Box, Color::fromBytes(45, 52, 54),
                corner * 0.5f, {1.2f, 0.16f, 0.16f}, {0, i == 0 || i == 3 ? 45.f : -45.f, 0});
        addPart(drone.body, "Rotor" + std::to_string(i), PrimitiveType::Cylinder,
                Color::fromBytes(223, 230, 233), corner, {1, 0.08f, 1});
    }
    // Rotors a-blur: the body hums up and down a little while it hovers.
    addLoopAnimator(drone, bob(0.15f, 0.8f));
    auto& body = drone.root.addComponent<engine::Rigidbody>();
    // Without gravity the drone hangs where it is when no stick is held. Frozen rotation keeps a
    // bump against the page walls from tipping it over.
    body.setUseGravity(false);
    body.setFreezeRotation(true);
    auto& collider = drone.root.addComponent<engine::BoxCollider>();
    collider.setSize({3, 0.8f, 3});
    addSound(drone.root, TapSound::Buzz, 0.3f, true);
    return drone;
}

// A round little character that the toy lets out: a ball with a face, in its colour.
engine::Prefab character(const std::string& name, Color color, float fallSpeed) {
    // This returns a recipe, not an object: nothing is built until the lambda runs on a root.
    // Colour and speed are captured by value because the recipe outlives this call.
    return {name, [color, fallSpeed](SceneObject& root) {
                Figure figure{root, root.createChild(kBody)};
                addPart(figure.body, "Ball", PrimitiveType::Sphere, color, {}, {1.4f, 1.4f, 1.4f});
                addPart(figure.body, "EyeLeft", PrimitiveType::Sphere, Color::black(), {-0.25f, 0.2f, -0.62f},
                        Vec3::one() * 0.2f);
                addPart(figure.body, "EyeRight", PrimitiveType::Sphere, Color::black(), {0.25f, 0.2f, -0.62f},
                        Vec3::one() * 0.2f);
                addPart(figure.body, "Smile", PrimitiveType::Box, Color::fromBytes(192, 57, 43),
                        {0, -0.2f, -0.66f}, {0.4f, 0.08f, 0.06f});
                addLoopAnimator(figure, turn(2.4f, 1));
                auto& body = root.addComponent<engine::Rigidbody>();
                // Gravity would speed the character up as it drops. With it off the fall keeps to
                // playSpeed, which is negated below because down is the negative direction.
                body.setUseGravity(false);
                // The sphere reaches past the drawn face, which sits about 0.65 from the centre,
                // so a tap that lands slightly beside a moving character still counts.
                root.addComponent<engine::SphereCollider>().setRadius(1.1f);
                root.addComponent<ballDrop>().playSpeed = -fallSpeed;
                addSound(root, TapSound::Ding, 0.7f);
                // Missed ones are gone by the time they reach the paper.
                root.engine().destroy(root, 3.8f);
            }};
}

}  // namespace

void buildDroneField(SceneObject& pageScene) {
    SceneObject& pad = pageScene.createChild("LandingPad");
    addPart(pad, "Pad", PrimitiveType::Cylinder, Color::fromBytes(99, 110, 114), {0, 0.06f, 0},
            {4, 0.12f, 4});
    // The pad is 0.12 thick and centred at 0.06, so its top is at 0.12. The letter lies just above
    // that, where the pad can't hide it.
    addPageText(pad, "Letter", "H", {0, 0.14f, 0}, 1.6f, Color::white());
    // Where the drone starts from, and returns to each time the page is shown.
    SceneObject& start = pageScene.createChild("StartLocation");
    // This must match the position given to addDrone below, or the drone would be built in one
    // place and returned to another.
    start.transform().setLocalPosition({0, 2, 0});
    Figure drone = addDrone(pageScene, {0, 2, 0});
    auto& reset = pageScene.addComponent<DroneController_17>();
    reset.drone = &drone.root;
    reset.startLoc = &start;
    // The drone stays over the page.
    addPageWalls(pageScene, "FlightBox", 12);
    const Color coneColor = Color::fromBytes(255, 159, 67);
    // The same split by halves and parity as for the drone's arms puts one cone near each corner
    // of the page, at x of 8 either way and z of 11 either way.
    for (int i = 0; i < 4; ++i)
        addPart(pageScene, "Cone" + std::to_string(i), PrimitiveType::Cylinder, coneColor,
                {i < 2 ? -8.f : 8.f, 0.4f, i % 2 ? 11.f : -11.f}, {0.6f, 0.8f, 0.6f});
    addTree(pageScene, "TreeLeft", {-7.6f, 0, 2}, 0.8f);
    addTree(pageScene, "TreeRight", {7.6f, 0, -2}, 0.9f);

    SceneObject& canvas = screenLayer(pageScene, "JoystickCanvas");
    canvas.addComponent<engine::Canvas>().sortingOrder = 40;
    // The dereference relies on addDrone having put a Rigidbody on the root. Both sticks get this
    // one body, so steering and lift act on it together.
    auto& body = *drone.root.getComponent<engine::Rigidbody>();
    // The anchors are the bottom corners of the screen. A base is 300 wide with its centre 220 in,
    // which leaves 70 units to the side edge, and 300 up, which leaves 150 below.
    addStick<JoystickController>(canvas, "Joystick", {0, 0}, {220, 300}, Color::fromBytes(0, 184, 148), body);
    addStick<JoystickController1>(canvas, "JoystickLift", {1, 0}, {-220, 300},
                                  Color::fromBytes(253, 121, 168), body);
}

void buildShuttleCatch(SceneObject& pageScene) {
    Figure shuttle = addFigureRoot(pageScene, "Shuttle", {-5, 3, 0});
    // The scale sits on the root, so part positions below are in unscaled units: the nose at 1.9
    // ends up 1.33 from the root.
    shuttle.root.transform().setLocalScale(Vec3::one() * 0.7f);
    // The quarter turn about x lays the upright capsule along z, in line with the nose in front
    // and the flame behind.
    addPart(shuttle.body, "Hull", PrimitiveType::Capsule, Color::white(), {}, {1.4f, 2.8f, 1.4f}, {90, 0, 0});
    addPart(shuttle.body, "Wings", PrimitiveType::Box, Color::fromBytes(99, 110, 114), {0, 0, -0.4f},
            {2.4f, 0.12f, 1.6f});
    addPart(shuttle.body, "Window", PrimitiveType::Sphere, Color::fromBytes(116, 185, 255), {0, 0.24f, 1.4f},
            {0.6f, 0.3f, 0.5f});
    addPart(shuttle.body, "Nose", PrimitiveType::Sphere, Color::fromBytes(214, 48, 49), {0, 0, 1.9f},
            {0.9f, 0.9f, 1.2f});
    addPart(shuttle.body, "Fin", PrimitiveType::Box, Color::fromBytes(214, 48, 49), {0, 0.8f, -1.4f},
            {0.12f, 1.2f, 0.9f});
    addPart(shuttle.body, "Flame", PrimitiveType::Sphere, Color::fromBytes(255, 159, 67), {0, 0, -2},
            {0.4f, 0.4f, 0.6f});
    addLoopAnimator(shuttle, bob(0.3f, 1.4f));
    auto& toAndFro = shuttle.root.addComponent<BackForth>();
    toAndFro.speed = 0.8f;
    // Only z differs from the starting place, so the flight is a straight line of 7 units at
    // constant height.
    toAndFro.target = {-5, 3, 7};

    // At 2 units a second a character released at 7.8 reaches the hoop at 3.4 after 2.2 seconds.
    // After the 3.8 seconds it lives it has dropped 7.6, ending about 0.2 above the page. A change
    // of speed or emitter height needs a matching change of that lifetime.
    constexpr float kFallSpeed = 2;
    SceneObject& emitter = pageScene.createChild("Emitter");
    emitter.transform().setLocalPosition({4, 7.8f, -1});
    addPart(emitter, "Tube", PrimitiveType::Cylinder, Color::fromBytes(162, 155, 254), {0, 0.6f, 0},
            {1.8f, 1.6f, 1.8f});
    // The tube is 1.6 tall and centred at 0.6, so this dark disc at -0.2 covers its lower end.
    addPart(emitter, "Mouth", PrimitiveType::Cylinder, Color::fromBytes(45, 52, 54), {0, -0.2f, 0},
            {1.6f, 0.08f, 1.6f});
    auto& toy = emitter.addComponent<ballEmmitter>();
    toy.characters = {character("RedBall", Color::fromBytes(255, 118, 117), kFallSpeed),
                      character("YellowBall", Color::fromBytes(253, 203, 110), kFallSpeed),
                      character("GreenBall", Color::fromBytes(85, 239, 196), kFallSpeed)};

    // The hoop the characters drop through: a tap catches one while it is inside.
    SceneObject& zone = pageScene.createChild("CatchZone");
    // x and z equal the emitter's, so that characters falling straight down pass through the
    // middle of the ring.
    zone.transform().setLocalPosition({4, 3.4f, -1});
    for (int i = 0; i < 12; ++i) {
        // Twelve beads stand 30 degrees apart: bead 3 is at 90 degrees, at (0, 0, 1.5). An even
        // count keeps the two colours alternating where the ring closes.
        const float angle = 6.2831853f * float(i) / 12;
        addPart(zone, "Bead" + std::to_string(i), PrimitiveType::Sphere,
                i % 2 ? Color::fromBytes(253, 121, 168) : Color::fromBytes(255, 234, 167),
                {1.5f * std::cos(angle), 0, 1.5f * std::sin(angle)}, Vec3::one() * 0.4f);
    }
    // Each character is told where the hoop is as it comes out.
    for (engine::Prefab& prefab : toy.characters)
        prefab.build = [build = prefab.build, zoneRef = engine::Ref<SceneObject>(zone)](SceneObject& root) {
            // The captured build is a copy of the earlier recipe, so the wrapper doesn't call
            // itself. It has to run first, since it adds the ballDrop that the next line looks
            // for.
            build(root);
            if (auto* drop = root.getComponent<ballDrop>()) drop->buttonZone = zoneRef;
        };
    addCloud(pageScene, "Cloud", {-6, 5.6f, 11});
    addCloud(pageScene, "CloudRight", {6.4f, 4.8f, 2});
}

}  // namespace content::pages
