// Page 35: the kitchen. Dario and his ranch dressing, pots that play like drums, a kettle that
// whistles and bubbles faster or slower, a toaster that pops, a fridge that opens and an egg timer
// that ticks until it rings.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/TapReactions.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "page/SceneEnableObjectOnClick.h"
#include "page/SceneLerpAnimSpeedToggle.h"
#include "page/SceneSoundOnClickSequence.h"

namespace content::pages {

namespace {

const Color kCounter = Color::fromBytes(223, 230, 233);
const Color kSteel = Color::fromBytes(178, 190, 195);
const Color kRanch = Color::fromBytes(255, 250, 235);

// The top is 0.4 thick around a height of 1.8, so its surface lies at 2. The kettle, toaster,
// ranch bottle and pots are all placed at that height by hand and must be moved along with it.
void addCounter(engine::SceneObject& page) {
    engine::SceneObject& counter = page.createChild("Counter");
    counter.transform().setLocalPosition({0, 0, 6});
    addPart(counter, "Top", PrimitiveType::Box, kCounter, {0, 1.8f, 0}, {18, 0.4f, 4});
    addPart(counter, "Cupboards", PrimitiveType::Box, Color::fromBytes(129, 236, 236), {0, 0.8f, 0},
            {17.6f, 1.6f, 3.6f});
}

// Dario says something different about his dressing with every tap.
void addDario(engine::SceneObject& page) {
    Figure dario = addPerson(page, "Dario", kDario, {-1, 0, -2});
    // The bottle hangs on the body and not on the root, so it goes along when Dario bobs and hops.
    addPart(dario.body, "Bottle", PrimitiveType::Cylinder, kRanch, {1, 1.8f, -0.4f}, {0.4f, 1, 0.4f});
    makePersonTappable(dario, kDario);
    auto& sayings = dario.root.addComponent<SceneSoundOnClickSequence>();
    // The three sounds are separate sources on Dario's root, listed in the order in which the
    // sequence is to use them.
    sayings.soundSequence = {&addSound(dario.root, TapSound::Boing), &addSound(dario.root, TapSound::Squeak),
                             &addSound(dario.root, TapSound::Whistle)};
    sayings.turnOffPrevious = true;
    animateOnTap(dario, bob(0.1f, 1.3f), hop(1.6f, 0.7f));
}

// The big ranch dressing bottle: a squeeze and a splash of dressing.
void addRanchBottle(engine::SceneObject& page) {
    Figure bottle = addFigureRoot(page, "RanchBottle", {1, 2, 5.4f});
    addPart(bottle.body, "Bottle", PrimitiveType::Cylinder, kRanch, {0, 1, 0}, {0.9f, 2, 0.9f});
    addPart(bottle.body, "Label", PrimitiveType::Cylinder, Color::fromBytes(0, 184, 148), {0, 1, 0},
            {0.94f, 0.8f, 0.94f});
    addPart(bottle.body, "Cap", PrimitiveType::Cylinder, Color::fromBytes(214, 48, 49), {0, 2.2f, 0},
            {0.4f, 0.4f, 0.4f});
    makeTappable(bottle, {1, 2.4f, 1});
    soundOnTap(bottle, TapSound::Splash, 0.7f);
    animateOnTap(bottle, still(), squash(0.3f, 0.5f),
                 {sparklesAt(0.3f, bottle, "Dressing", {0, 2.4f, 0}, kRanch, 20)});
}

// Three pots on the stove, each a drum of its own pitch.
void addPots(engine::SceneObject& page) {
    // One pitch for each pot, read by the loop's index, so a fourth pot needs a fourth pitch.
    const float pitches[] = {0.8f, 1.0f, 1.3f};
    for (int i = 0; i < 3; ++i) {
        // The pots shrink from left to right: 1.6, 1.36 and 1.12 wide, at x 4, 6 and 8. Every
        // other measure below is a share of this size, so the pot, lid and tap box keep their
        // proportions.
        const float size = 1.6f - 0.24f * float(i);
        Figure pot = addFigureRoot(page, "Pot" + std::to_string(i), {4 + 2 * float(i), 2, 6});
        // The pot itself sits on the root and stays put, while the lid and knob go on the body, so
        // the tap's slide and wiggle lift only them.
        addPart(pot.root, "Pot", PrimitiveType::Cylinder, kSteel, {0, size / 3, 0},
                {size, size * 0.66f, size});
        // The lid rests about on the rim: with size 1.6 the pot ends near 1.06, and the lid, 0.12
        // thick around 1.12, begins at 1.06.
        addPart(pot.body, "Lid", PrimitiveType::Cylinder, Color::fromBytes(99, 110, 114), {0, size * 0.7f, 0},
                {size * 1.02f, 0.12f, size * 1.02f});
        addPart(pot.body, "Knob", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54),
                {0, size * 0.7f + 0.16f, 0}, {0.24f, 0.24f, 0.24f});
        makeTappable(pot, {size, size * 0.8f, size});
        // The pitch is set on the source that soundOnTap has just put first in its array, so this
        // line relies on that array not being empty.
        soundOnTap(pot, TapSound::Drum).soundArray[0]->pitch = pitches[i];
        animateOnTap(pot, still(), together(slide({0, 0.5f, 0}, 0.3f), wiggle(12, 0.3f)));
    }
}

// The kettle rattles on the stove; a tap whistles and sends it rattling fast, the next calms it.
void addKettle(engine::SceneObject& page) {
    Figure kettle = addFigureRoot(page, "Kettle", {-6, 2, 6});
    addPart(kettle.body, "Belly", PrimitiveType::Sphere, Color::fromBytes(255, 118, 117), {0, 0.8f, 0},
            {1.6f, 1.4f, 1.6f});
    // The turn of -50 degrees leans the spout towards positive x, which brings its tip to about
    // (1.2, 1.26). The steam below starts just above that point, so the two belong together when
    // either is moved.
    addPart(kettle.body, "Spout", PrimitiveType::Cylinder, Color::fromBytes(255, 118, 117), {0.9f, 1, 0},
            {0.24f, 0.8f, 0.24f}, {0, 0, -50});
    addPart(kettle.body, "Handle", PrimitiveType::Box, Color::fromBytes(45, 52, 54), {0, 1.7f, 0},
            {1, 0.16f, 0.2f});
    makeTappable(kettle, {1.8f, 2, 1.6f});
    soundOnTap(kettle, TapSound::Whistle, 0.6f);
    // The toggle below needs this very animator, since it changes the speed of the idle rattle and
    // does not start a second motion. At speed 4 the 0.8-second wiggle takes 0.2 seconds, and the
    // change of pace is spread over 0.6 seconds.
    auto& rattle = addLoopAnimator(kettle, wiggle(3, 0.8f));
    auto& boil = kettle.root.addComponent<SceneLerpAnimSpeedToggle>();
    boil.anim = {&rattle};
    boil.startSpeed = 1;
    boil.targetSpeed = 4;
    boil.transitionTime = 0.6f;
    engine::SceneObject& steam = kettle.root.createChild("Steam");
    steam.transform().setLocalPosition({1.3f, 1.5f, 0});
    auto& puffs = steam.addComponent<engine::ParticleSystem>();
    puffs.startLifetime = 0.8f;
    puffs.startSpeed = 1.6f;
    puffs.startSize = 0.6f;
    puffs.startColor = Color::fromBytes(255, 255, 255, 150);
    // Negative gravity makes the puffs drift upwards.
    puffs.gravityModifier = -0.4f;
    // Twelve puffs a second living 0.8 seconds each leave about ten in the air, well under the
    // limit of 30. The limit would only begin to thin the steam at a rate above 37.
    puffs.rateOverTime = 12;
    puffs.maxParticles = 30;
    // The switch sits on the kettle's root and not on the steam, so it stays active when it turns
    // the steam off and can turn it on again.
    auto& steamOnOff = kettle.root.addComponent<SceneEnableObjectOnClick>();
    steamOnOff.Objects = {&steam};
    steamOnOff.toggleOnOff = true;
}

// The toaster's tap throws the toast up (the toast has an animator of its own).
void addToaster(engine::SceneObject& page) {
    Figure toaster = addFigureRoot(page, "Toaster", {-3.4f, 2, 6});
    addPart(toaster.body, "Case", PrimitiveType::Box, kSteel, {0, 0.7f, 0}, {1.4f, 1.4f, 1});
    // The toast is a figure inside the toaster, so it moves along with the toaster's root but can
    // be animated apart from its case. The slice reaches from 0.75 to 1.65 above the root and the
    // case ends at 1.4, which leaves 0.25 of toast in sight.
    Figure toast = addFigureRoot(toaster.root, "Toast", {0, 1, 0});
    addPart(toast.body, "Slice", PrimitiveType::Box, Color::fromBytes(225, 177, 44), {0, 0.2f, 0},
            {0.9f, 0.9f, 0.2f});
    auto& toastAnimator = addClickAnimator(toast, still(), slide({0, 2, 0}, 0.8f));
    makeTappable(toaster, {1.6f, 1.6f, 1.2f});
    soundOnTap(toaster, TapSound::Pop);
    // Only the toaster is made tappable, so this one component has to start both animators: the
    // toast's long slide and the short squash of the case.
    auto& onTap = toaster.root.addComponent<SceneClickAnimatorManager>();
    onTap.objectAnimator = {&toastAnimator, &addClickAnimator(toaster, still(), squash(0.12f, 0.3f))};
}

// The fridge door opens onto milk and cheese, and shuts again.
void addFridge(engine::SceneObject& page) {
    Figure fridge = addFigureRoot(page, "Fridge", {-7.4f, 0, 2});
    // The cabinet is fixed to the root and only the handle is on the body, so a tap rattles the
    // handle and leaves the cabinet still.
    addPart(fridge.root, "Cabinet", PrimitiveType::Box, Color::white(), {0, 2.6f, 0}, {2.4f, 5.2f, 2});
    addPart(fridge.body, "Handle", PrimitiveType::Box, kSteel, {0.8f, 3, -1.04f}, {0.16f, 1.2f, 0.16f});
    makeTappable(fridge, {2.4f, 5.2f, 2});
    soundOnTap(fridge, TapSound::Ding, 0.6f);
    animateOnTap(fridge, still(), wiggle(3, 0.4f));
    // The food belongs to the page and not to the fridge, and stands at z -0.4, in front of the
    // cabinet's face at z 1. No door is modelled: opening and shutting is the food being switched
    // on and off.
    engine::SceneObject& inside = page.createChild("FridgeFood");
    inside.transform().setLocalPosition({-7.4f, 0, -0.4f});
    addPart(inside, "Milk", PrimitiveType::Box, Color::white(), {-0.5f, 0.6f, 0}, {0.5f, 1.2f, 0.5f});
    addPart(inside, "MilkCap", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {-0.5f, 1.28f, 0},
            {0.52f, 0.16f, 0.52f});
    addPart(inside, "Cheese", PrimitiveType::Box, Color::fromBytes(253, 203, 110), {0.5f, 0.3f, 0},
            {0.8f, 0.6f, 0.6f}, {0, 20, 0});
    auto& door = fridge.root.addComponent<SceneEnableObjectOnClick>();
    door.Objects = {&inside};
    door.toggleOnOff = true;
}

// The egg timer ticks; a tap rings it, and it ticks on once the ring is over.
void addEggTimer(engine::SceneObject& page) {
    Figure timer = addFigureRoot(page, "EggTimer", {5, 0, -8});
    addPart(timer.body, "Egg", PrimitiveType::Sphere, Color::fromBytes(255, 234, 167), {0, 0.7f, 0},
            {1, 1.4f, 1});
    addPart(timer.body, "Dial", PrimitiveType::Cylinder, Color::fromBytes(214, 48, 49), {0, 1, -0.44f},
            {0.4f, 0.08f, 0.4f}, {90, 0, 0});
    makeTappable(timer, {1.2f, 1.6f, 1.2f});
    auto& ticking = addSound(timer.root, TapSound::TickTock, 0.3f, true);
    // The ticking is given to the ring as its idle sound, so that a tap pauses it and the ring is
    // not heard over it. The pause of 1.5 seconds outlasts the 0.9-second wiggle.
    auto& ring = soundOnTap(timer, TapSound::Ding);
    ring.idleArray = {&ticking};
    ring.pauseIdleOnClick = true;
    ring.restartIdleAfterSfx = true;
    ring.idlePauseTime = 1.5f;
    animateOnTap(timer, sway(3, 1), wiggle(25, 0.9f));
}

}  // namespace

// The helpers share nothing but the page, so their order is free. What ties them is the layout:
// the things on the counter are spaced along x by hand, from the kettle at -6 to the last pot at
// 8.
void buildKitchen(engine::SceneObject& pageScene) {
    addCounter(pageScene);
    addKettle(pageScene);
    addRanchBottle(pageScene);
    addPots(pageScene);
    addToaster(pageScene);
    addFridge(pageScene);
    addDario(pageScene);
    addEggTimer(pageScene);
}

}  // namespace content::pages
