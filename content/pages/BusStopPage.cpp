// Page 45: the bus stop. The bus honks and rolls, the traffic light changes colour, the stop sign
// dings, Oren and Felix wait and hop, the puddle splashes and the pigeon pecks faster and faster.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/TapReactions.h"
#include "engine/core/SceneObject.h"
#include "page/SceneMaterialSwapScript.h"

namespace content::pages {

namespace {

const Color kBusYellow = Color::fromBytes(253, 203, 110);
const Color kTyre = Color::fromBytes(45, 52, 54);
const Color kPole = Color::fromBytes(178, 190, 195);

void addRoad(engine::SceneObject& page) {
    engine::SceneObject& road = page.createChild("Road");
    // The tarmac is 4.8 deep around z 5.2, so it covers 2.8 to 7.6. The bus, from 4.2 to 7, fits
    // on it, and the children, the light and the stop sign at about z 2 stand in front of its near
    // edge.
    road.transform().setLocalPosition({0, 0, 5.2f});
    addPart(road, "Tarmac", PrimitiveType::Box, Color::fromBytes(99, 110, 114), {0, 0.04f, 0},
            {20, 0.08f, 4.8f});
    // Centres fall at -7.5, -2.5, 2.5 and 7.5. The stripes reach from 0.08 to 0.12 in height, so
    // they rest on top of the tarmac instead of sharing its surface and flickering.
    for (int i = 0; i < 4; ++i)
        addPart(road, "Stripe" + std::to_string(i), PrimitiveType::Box, Color::white(),
                {-7.5f + 5 * float(i), 0.1f, 0}, {2.4f, 0.04f, 0.3f});
}

// The bus honks and rolls forward a little, then back to its stop.
void addBus(engine::SceneObject& page) {
    Figure bus = addFigureRoot(page, "Bus", {0, 0, 5.6f});
    addPart(bus.body, "Body", PrimitiveType::Box, kBusYellow, {0, 1.5f, 0}, {8.4f, 2.2f, 2.8f});
    // The body's front side is at z -1.4. At -1.42 with a thickness of 0.08, the windows and the
    // stripe stand out by 0.06 and are not swallowed by it.
    addPart(bus.body, "Windows", PrimitiveType::Box, Color::fromBytes(116, 185, 255), {0, 2, -1.42f},
            {7.2f, 0.8f, 0.08f});
    addPart(bus.body, "Stripe", PrimitiveType::Box, Color::fromBytes(214, 48, 49), {0, 1.1f, -1.42f},
            {8.4f, 0.24f, 0.08f});
    // The first two wheels are at the left end and the last two at the right, while odd and even
    // pick the far and near side. The 90 degree turn about x lays each cylinder on its side, with
    // its axis across the bus.
    for (int i = 0; i < 4; ++i)
        addPart(bus.body, "Wheel" + std::to_string(i), PrimitiveType::Cylinder, kTyre,
                {i < 2 ? -2.6f : 2.6f, 0.4f, i % 2 ? 1.3f : -1.3f}, {0.9f, 0.4f, 0.9f}, {90, 0, 0});
    makeTappable(bus, {8.4f, 2.8f, 2.8f});
    soundOnTap(bus, TapSound::Honk, 0.7f);
    // The small bob is the waiting motion and the roll answers the tap.
    animateOnTap(bus, bob(0.06f, 0.6f), together(slide({1.6f, 0, 0}, 1.6f), squash(0.05f, 0.4f)));
}

// The traffic light: each tap lights the next colour.
void addTrafficLight(engine::SceneObject& page) {
    Figure light = addFigureRoot(page, "TrafficLight", {7.6f, 0, 2});
    addPart(light.root, "Pole", PrimitiveType::Cylinder, kPole, {0, 2, 0}, {0.28f, 4, 0.28f});
    addPart(light.body, "Box", PrimitiveType::Box, Color::fromBytes(45, 52, 54), {0, 4.6f, 0},
            {0.8f, 1.8f, 0.6f});
    // Begins in the same red as the first entry of materialArray. The returned reference is needed
    // because the swap script keeps a pointer to it.
    auto& lamp = addSkinnedPart(light.body, "Lamp", PrimitiveType::Sphere, Color::fromBytes(214, 48, 49),
                                {0, 4.6f, -0.32f}, {0.5f, 0.5f, 0.2f});
    makeTappable(light, {1, 5.6f, 0.8f});
    soundOnTap(light, TapSound::Pop, 0.6f);
    auto& colours = light.root.addComponent<SceneMaterialSwapScript>();
    colours.objectMeshRender = {&lamp};
    colours.materialArray = paints(
        "TrafficLight",
        {Color::fromBytes(214, 48, 49), Color::fromBytes(253, 203, 110), Color::fromBytes(0, 184, 148)});
    // Unlit, so the colours shine evenly instead of being shaded like the box. The elements are
    // pointers, so the const reference still lets the material itself be changed.
    for (const auto& material : colours.materialArray) material->lit = false;
    colours.SwapOnClick = true;
}

void addStopSign(engine::SceneObject& page) {
    Figure sign = addFigureRoot(page, "BusStopSign", {-7.6f, 0, 2.2f});
    // The pole belongs to the root, and the plate and letters to the body, so a motion of the body
    // moves the sign while the pole stands still.
    addPart(sign.root, "Pole", PrimitiveType::Cylinder, kPole, {0, 2.2f, 0}, {0.24f, 4.4f, 0.24f});
    addPart(sign.body, "Plate", PrimitiveType::Cylinder, Color::fromBytes(9, 132, 227), {0, 4.8f, 0},
            {1.6f, 0.12f, 1.6f}, {90, 0, 0});
    // The plate is 0.12 thick, so its face is at z -0.06; the letters float just in front of it.
    addPageText(sign.body, "Letters", "BUS", {0, 4.8f, -0.1f}, 0.4f, Color::white(), {0, 0, 0});
    makeTappable(sign, {1.6f, 5.8f, 0.8f});
    soundOnTap(sign, TapSound::Ding, 0.7f);
    animateOnTap(sign, still(), wiggle(15, 0.8f));
}

void addChildren(engine::SceneObject& page) {
    Figure oren = addPerson(page, "Oren", kOren, {-5, 0, 2});
    // Takes the same description as addPerson, so the touch area goes with the figure that was
    // built. Change both calls together.
    makePersonTappable(oren, kOren);
    soundOnTap(oren, TapSound::Boing);
    animateOnTap(oren, bob(0.08f, 1.5f), hop(1.6f, 0.7f));

    // Felix follows the same steps as Oren, but sways and turns on the spot where Oren bobs and
    // hops.
    Figure felix = addPerson(page, "Felix", kFelix, {-2, 0, 2});
    makePersonTappable(felix, kFelix);
    soundOnTap(felix, TapSound::Whistle, 0.6f);
    animateOnTap(felix, sway(3, 2.2f), turn(0.9f));
}

// The puddle splashes up a spray of drops every time.
void addPuddle(engine::SceneObject& page) {
    Figure puddle = addFigureRoot(page, "Puddle", {2, 0, -6});
    addPart(puddle.body, "Water", PrimitiveType::Cylinder, Color::fromBytes(116, 185, 255, 200),
            {0, 0.06f, 0}, {3.2f, 0.12f, 2});
    makeTappable(puddle, {3.2f, 0.6f, 2});
    soundOnTap(puddle, TapSound::Splash);
    // The puddle lies still until tapped. The drops use the water's colour without its
    // transparency, so they stand out against it.
    animateOnTap(puddle, still(), squash(-0.4f, 0.5f),
                 {sparklesAt(0.02f, puddle, "Drops", {0, 0.2f, 0}, Color::fromBytes(116, 185, 255))});
}

// The pigeon pecks at crumbs; a tap makes it peck in a frenzy for a moment.
void addPigeon(engine::SceneObject& page) {
    Figure pigeon = addFigureRoot(page, "Pigeon", {6.4f, 0, -3}, -30);
    const Color grey = Color::fromBytes(149, 165, 166);
    addPart(pigeon.body, "Body", PrimitiveType::Sphere, grey, {0, 0.6f, 0}, {0.8f, 0.7f, 1.2f});
    addPart(pigeon.body, "Head", PrimitiveType::Sphere, Color::fromBytes(108, 92, 231), {0, 1.1f, -0.5f},
            {0.44f, 0.44f, 0.44f});
    addPart(pigeon.body, "Beak", PrimitiveType::Box, Color::fromBytes(253, 150, 40), {0, 1.06f, -0.76f},
            {0.12f, 0.12f, 0.2f});
    makeTappable(pigeon, {1, 1.4f, 1.4f});
    // The body tips to 30 degrees at 0.2 seconds, is level again at 0.4 and rests until 0.8. The
    // first and last keys are equal, so the loop repeats without a jump.
    Motion peck{0.8f,
                {{kBody,
                  engine::TrackProperty::LocalEulerAngles,
                  {{0, {}, {}}, {0.2f, {30, 0, 0}, {}}, {0.4f, {}, {}}, {0.8f, {}, {}}}}}};
    // The burst must act on the animator that is already pecking, so the reference is kept and
    // passed on. A tap then speeds up this loop and does not start another motion.
    auto& pecking = addLoopAnimator(pigeon, peck);
    // A coo: the hoot, pitched up.
    speedBurstOnTap(pigeon, pecking, TapSound::Hoot, 0.5f, {4, 1.8f, 0.3f, 1, 1}, 1.4f);
}

// Barnaby waits on the bench with a newspaper he rustles when tapped.
void addBarnaby(engine::SceneObject& page) {
    // The bench is a plain child of the page with no tap reaction. Barnaby is its sibling, not its
    // child, so his motions do not shake it, but moving the pair means changing both positions.
    engine::SceneObject& bench = page.createChild("Bench");
    bench.transform().setLocalPosition({-6, 0, -6});
    addPart(bench, "Seat", PrimitiveType::Box, Color::fromBytes(139, 90, 43), {0, 0.8f, 0}, {4, 0.2f, 1.2f});
    addPart(bench, "Back", PrimitiveType::Box, Color::fromBytes(139, 90, 43), {0, 1.6f, 0.6f},
            {4, 1.2f, 0.2f});
    Figure barnaby = addPerson(page, "PrincipalBarnaby", kBarnaby, {-6, 0, -6.4f});
    // Attached to his body, so the paper moves with him when he wiggles.
    addPart(barnaby.body, "Newspaper", PrimitiveType::Box, Color::fromBytes(223, 230, 233), {0, 2.4f, -0.8f},
            {2, 1.4f, 0.08f});
    makePersonTappable(barnaby, kBarnaby);
    soundOnTap(barnaby, TapSound::Drum, 0.6f);
    animateOnTap(barnaby, bob(0.04f, 3), wiggle(8, 0.6f));
}

}  // namespace

// Each helper adds its own children to the page and uses nothing from the others, so the calls can
// be reordered. Traffic and waiting children fill the back of the page, at positive z; the puddle,
// the pigeon and the bench fill the front.
void buildBusStop(engine::SceneObject& pageScene) {
    addRoad(pageScene);
    addBus(pageScene);
    addTrafficLight(pageScene);
    addStopSign(pageScene);
    addChildren(pageScene);
    addPuddle(pageScene);
    addPigeon(pageScene);
    addBarnaby(pageScene);
}

}  // namespace content::pages
