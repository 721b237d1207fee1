// Page 27: the busy classroom. Every figure answers a tap: sounds, sound sequences, an idle clock
// that pauses while it chimes, a bell that sets the whole class moving in a random order, a globe
// that speeds up and slows down again, and the principal who slows to a crawl and back.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/TapReactions.h"
#include "engine/core/SceneObject.h"
#include "page/SceneClickRandomizeDelayArray.h"
#include "page/SceneIsClickableScript.h"
#include "page/SceneLerpAnimSpeedToggle.h"
#include "page/SceneSoundEffectManager.h"
#include "page/SceneSoundOnClickSequence.h"
#include "page/SceneSoundOnEvent.h"

namespace content::pages {

namespace {

const Color kWood = Color::fromBytes(205, 133, 63);
const Color kDarkWood = Color::fromBytes(139, 90, 43);

void addDesk(engine::SceneObject& parent, const std::string& name, Vec3 position) {
    Figure desk = addFigureRoot(parent, name, position);
    addPart(desk.body, "Top", PrimitiveType::Box, kWood, {0, 1.2f, 0}, {2.8f, 0.24f, 1.4f});
    for (int i = 0; i < 4; ++i)
        addPart(desk.body, "Leg" + std::to_string(i), PrimitiveType::Box, kDarkWood,
                {i < 2 ? -1.2f : 1.2f, 0.54f, i % 2 ? 0.56f : -0.56f}, {0.2f, 1.08f, 0.2f});
}

// A pencil lying on a desk, rolling about when the class gets going.
engine::Animator& addPencil(engine::SceneObject& parent, const std::string& name, Vec3 position) {
    Figure pencil = addFigureRoot(parent, name, position, 20);
    addPart(pencil.body, "Wood", PrimitiveType::Cylinder, Color::fromBytes(253, 203, 110), {},
            {0.2f, 1.2f, 0.2f}, {0, 0, 90});
    addPart(pencil.body, "Tip", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {0.6f, 0, 0},
            {0.16f, 0.16f, 0.16f});
    return addClickAnimator(pencil, still(), together(hop(1, 0.5f), turn(0.5f, 0.5f)));
}

Figure addBlackboard(engine::SceneObject& page) {
    Figure board = addFigureRoot(page, "Blackboard", {0, 0, 13.4f});
    addPart(board.body, "Frame", PrimitiveType::Box, kDarkWood, {0, 3.2f, 0}, {12.4f, 5.2f, 0.4f});
    addPart(board.body, "Slate", PrimitiveType::Box, Color::fromBytes(39, 84, 62), {0, 3.2f, -0.12f},
            {11.6f, 4.4f, 0.24f});
    addPageText(board.body, "Letters", "A B C  1 2 3", {0, 3.4f, -0.28f}, 0.7f, Color::white(), {0, 0, 0});
    return board;
}

// The wall clock ticks all the time; a tap rings it, and the ticking waits until the ring is over.
void addClock(engine::SceneObject& page) {
    Figure clock = addFigureRoot(page, "Clock", {8, 4, 13.4f});
    addPart(clock.body, "Face", PrimitiveType::Cylinder, Color::white(), {0, 0, -0.3f}, {1.8f, 0.2f, 1.8f},
            {90, 0, 0});
    addPart(clock.body, "Rim", PrimitiveType::Cylinder, Color::fromBytes(214, 48, 49), {0, 0, -0.2f},
            {2, 0.16f, 2}, {90, 0, 0});
    addPart(clock.body, "HourHand", PrimitiveType::Box, Color::black(), {0, 0.24f, -0.44f},
            {0.12f, 0.52f, 0.06f});
    addPart(clock.body, "MinuteHand", PrimitiveType::Box, Color::black(), {0.24f, 0, -0.44f},
            {0.64f, 0.1f, 0.06f});
    makeTappable(clock, {2, 2, 0.8f}).setCenter({0, 0, -0.3f});
    auto& ticking = addSound(clock.root, TapSound::TickTock, 0.35f, true);
    auto& ring = soundOnTap(clock, TapSound::Ding);
    ring.idleArray = {&ticking};
    ring.pauseIdleOnClick = true;
    ring.restartIdleAfterSfx = true;
    ring.pauseTimeIsSfxLength = true;
    animateOnTap(clock, sway(3, 2), wiggle(18, 0.6f));
}

// Oren hops and says something new each time; he cannot be tapped again mid-hop.
engine::Animator& addOren(engine::SceneObject& page) {
    Figure oren = addPerson(page, "Oren", kOren, {0, 0, -1.2f});
    makePersonTappable(oren, kOren);
    auto& sequence = oren.root.addComponent<SceneSoundOnClickSequence>();
    sequence.soundSequence = {&addSound(oren.root, TapSound::Boing), &addSound(oren.root, TapSound::Pop),
                              &addSound(oren.root, TapSound::Whistle)};
    sequence.turnOffPrevious = true;
    auto& gate = oren.root.addComponent<SceneIsClickableScript>();
    auto& manager = animateOnTap(oren, bob(0.12f, 1.6f), hop(1.8f, 0.7f),
                                 {callAt(0.02f, gate, &SceneIsClickableScript::IsClickableOff),
                                  callAt(0.95f, gate, &SceneIsClickableScript::IsClickableOn)});
    gate.ClickManager = &manager;
    return *oren.root.getComponent<engine::Animator>();
}

engine::Animator& addFelix(engine::SceneObject& page) {
    Figure felix = addPerson(page, "Felix", kFelix, {-6, 0, -1.2f});
    makePersonTappable(felix, kFelix);
    soundOnTap(felix, TapSound::Squeak);
    animateOnTap(felix, bob(0.1f, 1.4f), turn(0.8f));
    return *felix.root.getComponent<engine::Animator>();
}

// Mira's animation rings her chime itself, at a slightly different pitch every time.
engine::Animator& addMira(engine::SceneObject& page) {
    Figure mira = addPerson(page, "Mira", kMira, {6, 0, -1.2f});
    makePersonTappable(mira, kMira);
    auto& chime = mira.root.addComponent<SceneSoundOnEvent>();
    chime.soundArray = {&addSound(mira.root, TapSound::Chime, 0.7f)};
    chime.randomPitch = true;
    chime.minPitch = 0.85f;
    chime.maxPitch = 1.2f;
    chime.fadeOnPlay = true;
    chime.fadeLength = 0.15f;
    animateOnTap(mira, sway(2, 1.8f), together(squash(0.25f, 0.6f), slide({0, 0.6f, 0}, 0.6f)),
                 {callAt(0.25f, chime, &SceneSoundOnEvent::PlaySound)});
    return *mira.root.getComponent<engine::Animator>();
}

// The teacher's bell: the whole class jumps, one after another in a new order every time.
void addBell(engine::SceneObject& page, std::vector<engine::Animator*> classAnimators) {
    Figure bell = addFigureRoot(page, "Bell", {-6.4f, 1.32f, 6});
    addPart(bell.body, "Dome", PrimitiveType::Sphere, Color::fromBytes(253, 203, 110), {0, 0.3f, 0},
            {0.8f, 0.6f, 0.8f});
    addPart(bell.body, "Knob", PrimitiveType::Sphere, Color::fromBytes(178, 190, 195), {0, 0.66f, 0},
            {0.24f, 0.24f, 0.24f});
    makeTappable(bell, {1.2f, 1, 1.2f});
    soundOnTap(bell, TapSound::Ding, 0.9f);
    auto& everyone = bell.root.addComponent<SceneClickRandomizeDelayArray>();
    for (engine::Animator* animator : classAnimators) everyone.Animators.emplace_back(animator);
    everyone.time = 1.5f;
    animateOnTap(bell, still(), squash(0.3f, 0.3f));
}

// The globe spins; a tap whirls it up to a blur and lets it slow down again, whistling as it goes.
void addGlobe(engine::SceneObject& page) {
    Figure globe = addFigureRoot(page, "Globe", {6.8f, 1.32f, 6});
    addPart(globe.root, "Stand", PrimitiveType::Cylinder, kDarkWood, {0, 0.2f, 0}, {0.8f, 0.4f, 0.8f});
    addPart(globe.body, "Earth", PrimitiveType::Sphere, Color::fromBytes(9, 132, 227), {0, 1.2f, 0},
            {1.4f, 1.4f, 1.4f});
    addPart(globe.body, "Land", PrimitiveType::Sphere, Color::fromBytes(0, 184, 148), {0.24f, 1.36f, -0.24f},
            {1, 0.9f, 1});
    makeTappable(globe, {1.6f, 2, 1.6f});
    auto& spinning = addLoopAnimator(globe, turn(4));
    speedBurstOnTap(globe, spinning, TapSound::Whistle, 0.6f, {6, 1.5f, 0.5f, 1, 1.5f});
}

// Principal Barnaby paces by the door; a tap slows him right down, the next speeds him up again.
void addBarnaby(engine::SceneObject& page) {
    Figure barnaby = addPerson(page, "PrincipalBarnaby", kBarnaby, {-8.4f, 0, 3.2f}, 15);
    makePersonTappable(barnaby, kBarnaby);
    auto& pacing = addLoopAnimator(barnaby, together(slide({1, 0, 0}, 3), sway(4, 3)));
    soundOnTap(barnaby, TapSound::Drum, 0.7f);
    auto& slowMotion = barnaby.root.addComponent<SceneLerpAnimSpeedToggle>();
    slowMotion.anim = {&pacing};
    slowMotion.startSpeed = 1;
    slowMotion.targetSpeed = 0.2f;
    slowMotion.transitionTime = 0.8f;
    slowMotion.waitBeforeTimeChange = 0.2f;
}

// The fish dart about when the tank is tapped; their animation makes the splashes and pops.
void addFishTank(engine::SceneObject& page) {
    Figure tank = addFigureRoot(page, "FishTank", {6.6f, 0, -10});
    addPart(tank.root, "Table", PrimitiveType::Box, kWood, {0, 0.6f, 0}, {2.8f, 1.2f, 1.6f});
    addPart(tank.root, "Water", PrimitiveType::Box, Color::fromBytes(116, 185, 255, 150), {0, 2, 0},
            {2.6f, 1.6f, 1.4f});
    addPart(tank.body, "Fish", PrimitiveType::Sphere, Color::fromBytes(255, 159, 67), {0, 2, -0.2f},
            {0.6f, 0.36f, 0.24f});
    addPart(tank.body, "FishTail", PrimitiveType::Box, Color::fromBytes(255, 159, 67), {-0.4f, 2, -0.2f},
            {0.24f, 0.32f, 0.08f}, {0, 0, 45});
    makeTappable(tank, {2.8f, 2.8f, 1.6f});
    auto& sounds = tank.root.addComponent<SceneSoundEffectManager>();
    sounds.clickSounds = {&addSound(tank.root, TapSound::Splash, 0.6f), &addSound(tank.root, TapSound::Pop)};
    animateOnTap(tank, slide({0.7f, 0.1f, 0}, 3), together(slide({-0.8f, 0.4f, 0}, 0.6f), wiggle(25, 0.6f)),
                 {callAt(0.1f, sounds, &SceneSoundEffectManager::PlaySound)});
}

}  // namespace

void buildClassroom(engine::SceneObject& pageScene) {
    addBlackboard(pageScene);
    addClock(pageScene);
    std::vector<engine::Animator*> classAnimators = {&addFelix(pageScene), &addOren(pageScene),
                                                     &addMira(pageScene)};
    for (int i = 0; i < 3; ++i) {
        const float x = -6 + 6 * float(i);
        addDesk(pageScene, "Desk" + std::to_string(i), {x, 0, -4});
        classAnimators.push_back(&addPencil(pageScene, "Pencil" + std::to_string(i), {x + 0.6f, 1.44f, -4}));
    }
    addDesk(pageScene, "TeacherDesk", {-6.4f, 0, 6});
    addDesk(pageScene, "SideDesk", {6.8f, 0, 6});
    addBell(pageScene, classAnimators);
    addGlobe(pageScene);
    addBarnaby(pageScene);
    addFishTank(pageScene);
}

}  // namespace content::pages
