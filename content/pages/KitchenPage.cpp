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

void addCounter(engine::SceneObject& page) {
    engine::SceneObject& counter = page.createChild("Counter");
    counter.transform().setLocalPosition({0, 0, 0.45f});
    addPart(counter, "Top", PrimitiveType::Box, kCounter, {0, 0.09f, 0}, {0.9f, 0.02f, 0.2f});
    addPart(counter, "Cupboards", PrimitiveType::Box, Color::fromBytes(129, 236, 236), {0, 0.04f, 0},
            {0.88f, 0.08f, 0.18f});
}

// Dario says something different about his dressing with every tap.
void addDario(engine::SceneObject& page) {
    Figure dario = addPerson(page, "Dario", kDario, {-0.05f, 0, -0.1f});
    addPart(dario.body, "Bottle", PrimitiveType::Cylinder, kRanch, {0.05f, 0.09f, -0.02f}, {0.02f, 0.05f, 0.02f});
    makePersonTappable(dario, kDario);
    auto& sayings = dario.root.addComponent<SceneSoundOnClickSequence>();
    sayings.soundSequence = {&addSound(dario.root, TapSound::Boing), &addSound(dario.root, TapSound::Squeak),
                             &addSound(dario.root, TapSound::Whistle)};
    sayings.turnOffPrevious = true;
    animateOnTap(dario, bob(0.005f, 1.3f), hop(0.08f, 0.7f));
}

// The big ranch dressing bottle: a squeeze and a splash of dressing.
void addRanchBottle(engine::SceneObject& page) {
    Figure bottle = addFigureRoot(page, "RanchBottle", {0.05f, 0.1f, 0.42f});
    addPart(bottle.body, "Bottle", PrimitiveType::Cylinder, kRanch, {0, 0.05f, 0}, {0.045f, 0.1f, 0.045f});
    addPart(bottle.body, "Label", PrimitiveType::Cylinder, Color::fromBytes(0, 184, 148), {0, 0.05f, 0},
            {0.047f, 0.04f, 0.047f});
    addPart(bottle.body, "Cap", PrimitiveType::Cylinder, Color::fromBytes(214, 48, 49), {0, 0.11f, 0},
            {0.02f, 0.02f, 0.02f});
    makeTappable(bottle, {0.05f, 0.12f, 0.05f});
    soundOnTap(bottle, TapSound::Splash, 0.7f);
    animateOnTap(bottle, still(), squash(0.3f, 0.5f), {sparklesAt(0.3f, bottle, "Dressing", {0, 0.12f, 0}, kRanch, 20)});
}

// Three pots on the stove, each a drum of its own pitch.
void addPots(engine::SceneObject& page) {
    const float pitches[] = {0.8f, 1.0f, 1.3f};
    for (int i = 0; i < 3; ++i) {
        const float size = 0.08f - 0.012f * float(i);
        Figure pot = addFigureRoot(page, "Pot" + std::to_string(i), {0.2f + 0.1f * float(i), 0.1f, 0.45f});
        addPart(pot.root, "Pot", PrimitiveType::Cylinder, kSteel, {0, size / 3, 0}, {size, size * 0.66f, size});
        addPart(pot.body, "Lid", PrimitiveType::Cylinder, Color::fromBytes(99, 110, 114), {0, size * 0.7f, 0},
                {size * 1.02f, 0.006f, size * 1.02f});
        addPart(pot.body, "Knob", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {0, size * 0.7f + 0.008f, 0},
                {0.012f, 0.012f, 0.012f});
        makeTappable(pot, {size, size * 0.8f, size});
        soundOnTap(pot, TapSound::Drum).soundArray[0]->pitch = pitches[i];
        animateOnTap(pot, still(), together(slide({0, 0.025f, 0}, 0.3f), wiggle(12, 0.3f)));
    }
}

// The kettle rattles on the stove; a tap whistles and sends it rattling fast, the next calms it.
void addKettle(engine::SceneObject& page) {
    Figure kettle = addFigureRoot(page, "Kettle", {-0.3f, 0.1f, 0.45f});
    addPart(kettle.body, "Belly", PrimitiveType::Sphere, Color::fromBytes(255, 118, 117), {0, 0.04f, 0},
            {0.08f, 0.07f, 0.08f});
    addPart(kettle.body, "Spout", PrimitiveType::Cylinder, Color::fromBytes(255, 118, 117), {0.045f, 0.05f, 0},
            {0.012f, 0.04f, 0.012f}, {0, 0, -50});
    addPart(kettle.body, "Handle", PrimitiveType::Box, Color::fromBytes(45, 52, 54), {0, 0.085f, 0},
            {0.05f, 0.008f, 0.01f});
    makeTappable(kettle, {0.09f, 0.1f, 0.08f});
    soundOnTap(kettle, TapSound::Whistle, 0.6f);
    auto& rattle = addLoopAnimator(kettle, wiggle(3, 0.8f));
    auto& boil = kettle.root.addComponent<SceneLerpAnimSpeedToggle>();
    boil.anim = {&rattle};
    boil.startSpeed = 1;
    boil.targetSpeed = 4;
    boil.transitionTime = 0.6f;
    engine::SceneObject& steam = kettle.root.createChild("Steam");
    steam.transform().setLocalPosition({0.065f, 0.075f, 0});
    auto& puffs = steam.addComponent<engine::ParticleSystem>();
    puffs.startLifetime = 0.8f;
    puffs.startSpeed = 0.08f;
    puffs.startSize = 0.03f;
    puffs.startColor = Color::fromBytes(255, 255, 255, 150);
    puffs.gravityModifier = -0.02f;
    puffs.rateOverTime = 12;
    puffs.maxParticles = 30;
    auto& steamOnOff = kettle.root.addComponent<SceneEnableObjectOnClick>();
    steamOnOff.Objects = {&steam};
    steamOnOff.toggleOnOff = true;
}

// The toaster's tap throws the toast up (the toast has an animator of its own).
void addToaster(engine::SceneObject& page) {
    Figure toaster = addFigureRoot(page, "Toaster", {-0.17f, 0.1f, 0.45f});
    addPart(toaster.body, "Case", PrimitiveType::Box, kSteel, {0, 0.035f, 0}, {0.07f, 0.07f, 0.05f});
    Figure toast = addFigureRoot(toaster.root, "Toast", {0, 0.05f, 0});
    addPart(toast.body, "Slice", PrimitiveType::Box, Color::fromBytes(225, 177, 44), {0, 0.01f, 0},
            {0.045f, 0.045f, 0.01f});
    auto& toastAnimator = addClickAnimator(toast, still(), slide({0, 0.1f, 0}, 0.8f));
    makeTappable(toaster, {0.08f, 0.08f, 0.06f});
    soundOnTap(toaster, TapSound::Pop);
    auto& onTap = toaster.root.addComponent<SceneClickAnimatorManager>();
    onTap.objectAnimator = {&toastAnimator, &addClickAnimator(toaster, still(), squash(0.12f, 0.3f))};
}

// The fridge door opens onto milk and cheese, and shuts again.
void addFridge(engine::SceneObject& page) {
    Figure fridge = addFigureRoot(page, "Fridge", {-0.37f, 0, 0.1f});
    addPart(fridge.root, "Cabinet", PrimitiveType::Box, Color::white(), {0, 0.13f, 0}, {0.12f, 0.26f, 0.1f});
    addPart(fridge.body, "Handle", PrimitiveType::Box, kSteel, {0.04f, 0.15f, -0.052f}, {0.008f, 0.06f, 0.008f});
    makeTappable(fridge, {0.12f, 0.26f, 0.1f});
    soundOnTap(fridge, TapSound::Ding, 0.6f);
    animateOnTap(fridge, still(), wiggle(3, 0.4f));
    engine::SceneObject& inside = page.createChild("FridgeFood");
    inside.transform().setLocalPosition({-0.37f, 0, -0.02f});
    addPart(inside, "Milk", PrimitiveType::Box, Color::white(), {-0.025f, 0.03f, 0}, {0.025f, 0.06f, 0.025f});
    addPart(inside, "MilkCap", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {-0.025f, 0.064f, 0},
            {0.026f, 0.008f, 0.026f});
    addPart(inside, "Cheese", PrimitiveType::Box, Color::fromBytes(253, 203, 110), {0.025f, 0.015f, 0},
            {0.04f, 0.03f, 0.03f}, {0, 20, 0});
    auto& door = fridge.root.addComponent<SceneEnableObjectOnClick>();
    door.Objects = {&inside};
    door.toggleOnOff = true;
}

// The egg timer ticks; a tap rings it, and it ticks on once the ring is over.
void addEggTimer(engine::SceneObject& page) {
    Figure timer = addFigureRoot(page, "EggTimer", {0.25f, 0, -0.4f});
    addPart(timer.body, "Egg", PrimitiveType::Sphere, Color::fromBytes(255, 234, 167), {0, 0.035f, 0},
            {0.05f, 0.07f, 0.05f});
    addPart(timer.body, "Dial", PrimitiveType::Cylinder, Color::fromBytes(214, 48, 49), {0, 0.05f, -0.022f},
            {0.02f, 0.004f, 0.02f}, {90, 0, 0});
    makeTappable(timer, {0.06f, 0.08f, 0.06f});
    auto& ticking = addSound(timer.root, TapSound::TickTock, 0.3f, true);
    auto& ring = soundOnTap(timer, TapSound::Ding);
    ring.idleArray = {&ticking};
    ring.pauseIdleOnClick = true;
    ring.restartIdleAfterSfx = true;
    ring.idlePauseTime = 1.5f;
    animateOnTap(timer, sway(3, 1), wiggle(25, 0.9f));
}

}  // namespace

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
