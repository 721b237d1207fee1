/*
 * Drives the page's scripts one at a time in a headless player and checks what each does to
 * animators, renderers, materials, bodies and UI. A test usually builds its objects under the
 * hidden page, fills the script's fields and then shows the page, so that the first enabling finds
 * them ready. It then taps an object or calls the script directly, steps frames where the result
 * needs them, and reads the outcome from the engine's components. Hiding and showing the page
 * again stands for a second visit. The joystick tests differ: their constructor shows the page,
 * and sticks are added to it while it is live.
 */
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "page/B05_Script.h"
#include "page/B06_Pencil.h"
#include "page/B06_Pencil_Click.h"
#include "page/BackCoverManager.h"
#include "page/BackForth.h"
#include "page/CardBirdRiseScript.h"
#include "page/CoverObjectDisableManager.h"
#include "page/DroneController_17.h"
#include "page/JoystickController.h"
#include "page/JoystickController1.h"
#include "page/ballDrop.h"
#include "page/ballEmmitter.h"
#include "tests/page/PageFixture.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// Tests here take a set trigger as the sign that a script answered; the controllers built below
// have no transitions that could use one up.
class PageScriptsTest : public PageFixture {
protected:
    // An animator that knows the given triggers and sits in one idle state, so triggers stay set
    // until a test reads and clears them.
    engine::Animator& animator(SceneObject& o, std::initializer_list<const char*> triggers) {
        engine::AnimatorController controller;
        for (const char* trigger : triggers) controller.parameters.push_back({trigger});
        controller.states.push_back({.name = "Idle"});
        // Needed by the bird test, which expects the wings to be in this state once the page is
        // shown.
        controller.states.push_back({.name = CardBirdRiseScript::kIdleState, .length = 2, .loop = true});
        auto& a = o.addComponent<engine::Animator>();
        a.setController(std::move(controller));
        return a;
    }
    // Clears the trigger after reading it, so the next call reports only what happened in between.
    // Without the reset, one answered tap would make the later ones look answered too.
    static bool consume(engine::Animator& a, const char* trigger) {
        const bool set = a.isTriggerSet(trigger);
        a.resetTrigger(trigger);
        return set;
    }
};

TEST_F(PageScriptsTest, TheHatAnswersTheFirstAndThirdOfEveryThreeBunnyTaps) {
    SceneObject& bunnyObject = child("Bunny");
    auto& script = bunnyObject.addComponent<B05_Script>();
    engine::Animator& bunny = animator(bunnyObject, {"poke"});
    engine::Animator& hat = animator(child("Hat"), {"hat"});
    script.bunny = &bunny;
    script.hat = &hat;
    showPage();
    // Taps the bunny the given number of times and returns, tap by tap, whether the hat answered.
    // The bunny itself must answer each of these taps.
    const auto tapsAnswered = [&](int taps) {
        std::vector<bool> answered;
        for (int i = 0; i < taps; ++i) {
            tap(bunnyObject);
            EXPECT_TRUE(consume(bunny, "poke"));
            answered.push_back(consume(hat, "hat"));
        }
        return answered;
    };
    // Two full rounds of three: taps 1 and 3 are answered, then 4 and 6, so the count starts again
    // at tap 4.
    EXPECT_EQ(tapsAnswered(6), (std::vector<bool>{true, false, true, true, false, true}));
    // Leaves a round one tap in. If showing the page did not restart the count, the next three
    // taps would be the 2nd, 3rd and 1st of a round and give false, true, true.
    tapsAnswered(1);
    hidePage();
    showPage();
    EXPECT_EQ(tapsAnswered(3), (std::vector<bool>{true, false, true})) << "showing the page starts over";
    // After the flip a tap no longer reaches even the bunny, which answered all the taps before.
    script.FlipBools();
    tap(bunnyObject);
    EXPECT_FALSE(consume(bunny, "poke"));
}

TEST_F(PageScriptsTest, ThePencilIgnoresTapsWhileItIsNotReady) {
    SceneObject& pencilObject = child("Pencil");
    auto& pencil = pencilObject.addComponent<B06_Pencil>();
    pencil.Lenore = &animator(child("Lenore"), {"ClickPencil"});
    pencil.Pencil = &animator(pencilObject, {"ClickPencil"});
    auto& stroke = child("PencilModel").addComponent<B06_Pencil_Click>();
    // The stroke script sits on another object and switches readiness through this reference,
    // while taps go to the pencil object itself.
    stroke.PencilScript = &pencil;
    showPage();
    // Calling PencilOff and PencilOn by hand replaces whatever would call them during the stroke.
    // The same tap is tried in both states, so only readiness can explain the difference.
    stroke.PencilOff();
    tap(pencilObject);
    EXPECT_FALSE(pencil.Lenore->isTriggerSet("ClickPencil"));
    EXPECT_FALSE(pencil.Pencil->isTriggerSet("ClickPencil"));
    stroke.PencilOn();
    tap(pencilObject);
    EXPECT_TRUE(pencil.Lenore->isTriggerSet("ClickPencil"));
    EXPECT_TRUE(pencil.Pencil->isTriggerSet("ClickPencil"));
}

TEST_F(PageScriptsTest, TheBirdRisesOnATapUnlessPausedOrHighAndItsSpeedIsCapped) {
    SceneObject& bird = child("CardBird");
    bird.transform().setPosition({0, 2, 0});
    auto& body = bird.addComponent<engine::Rigidbody>();
    // Without gravity the velocities read below come from the script and the test alone.
    body.setUseGravity(false);
    bird.addComponent<engine::SphereCollider>();
    // The animator is on a child and is never handed to the script, which has to find it there
    // itself.
    engine::Animator& wings = animator(bird.createChild("Model"), {"Fly"});
    auto& script = bird.addComponent<CardBirdRiseScript>();
    showPage();
    EXPECT_EQ(wings.getCurrentAnimatorStateInfo().name, CardBirdRiseScript::kIdleState);

    struct Case {
        const char* what;
        float height;
        double timeScale;
        bool rises;
    };
    // The limit is inclusive: at exactly 12 a tap no longer lifts the bird. The rising case must
    // stay last, because the checks after the loop use its velocity and its running time scale.
    const Case cases[] = {{"paused", 2, 0, false},
                          {"at its top", 12, 1, false},
                          {"above it", 13, 1, false},
                          {"low and running", 2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts at rest at its own height, so an upward velocity afterwards can only
        // come from this tap.
        body.setPosition({0, c.height, 0});
        body.setVelocity({});
        engine.time().setTimeScale(c.timeScale);
        tap(bird);
        EXPECT_EQ(consume(wings, "Fly"), c.rises);
        EXPECT_EQ(body.velocity().y > 0, c.rises);
    }
    // Still the velocity from the last case, with no frame run since: a tap sets about 10 upwards
    // before riseSpeed is changed.
    ASSERT_NEAR(body.velocity().y, 10, 1e-4);
    // 30 is well above the cap of 14, so the cap has to act. It shows after a frame, not in the
    // tap itself.
    script.riseSpeed = 30;
    body.setVelocity({});
    tap(bird);
    frames(1);
    EXPECT_NEAR(body.velocity().length(), 14, 1e-3) << "rising: at most maxRiseSpeed";
    body.setVelocity({0, -30, 0});
    frames(2);  // the frame's update sees it falling; the next steps hold it back
    EXPECT_NEAR(body.velocity().length(), 5, 1e-3) << "falling: at most maxFallSpeed";
}

TEST_F(PageScriptsTest, CoverSwitchesTurnTheFlatAndSolidFiguresOnAndOff) {
    auto& cover = child("Cover").addComponent<CoverObjectDisableManager>();
    const auto renderer = [&](const char* name) -> engine::Renderer& {
        return child(name).addComponent<engine::MeshRenderer>();
    };
    // The flat horse is in two pieces that have to switch together.
    cover.horse2D = {&renderer("HorseHead"), &renderer("HorseBody")};
    cover.Oren2D = &renderer("Oren2D");
    cover.Oren3D = &renderer("Oren3D");
    cover.Horse3D = &renderer("Horse3D");
    showPage();
    // Shown: flat horse pieces, flat Oren, solid Oren, solid horse.
    const auto shown = [&] {
        // The first entry is true only when both horse pieces are on, so a switch that forgets one
        // piece fails wherever true is expected.
        return std::vector<bool>{cover.horse2D[0]->enabled() && cover.horse2D[1]->enabled(),
                                 cover.Oren2D->enabled(), cover.Oren3D->enabled(), cover.Horse3D->enabled()};
    };
    using Switch = void (CoverObjectDisableManager::*)();
    struct Case {
        const char* what;
        Switch operation;
        std::vector<bool> after;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false})) << "when shown";
    // The rows run in order on one cover, and each result builds on the row before. EnableHorse3D,
    // for example, expects the solid Oren still on from the first row, and DisableHorse3D brings
    // the flat horse back while Oren stays solid. ResetScene ends with both figures flat;
    // StartScene returns to the view seen when the page was first shown, with no horse at all.
    const Case cases[] = {
        {"EnableOren3D", &CoverObjectDisableManager::EnableOren3D, {false, false, true, false}},
        {"EnableHorse3D", &CoverObjectDisableManager::EnableHorse3D, {false, false, true, true}},
        {"DisableHorse3D", &CoverObjectDisableManager::DisableHorse3D, {true, false, true, false}},
        {"DisableOren3D", &CoverObjectDisableManager::DisableOren3D, {true, true, false, false}},
        {"EnableOren3D", &CoverObjectDisableManager::EnableOren3D, {true, false, true, false}},
        {"ResetScene", &CoverObjectDisableManager::ResetScene, {true, true, false, false}},
        {"StartScene", &CoverObjectDisableManager::StartScene, {false, true, false, false}},
    };
    for (const Case& c : cases) {
        (cover.*c.operation)();
        EXPECT_EQ(shown(), c.after) << c.what;
    }
}

TEST_F(PageScriptsTest, TheBackCoverChangesOnlyThePageSlotsOfTheBook) {
    auto& back = child("BackCover").addComponent<BackCoverManager>();
    back.SceneMasterA = &child("A");
    back.SceneMasterB = &child("B");
    back.SceneMasterC = &child("C");
    auto& book = child("Book").addComponent<engine::SkinnedMeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> slots;
    for (int i = 0; i < 5; ++i)
        slots.push_back(std::make_shared<engine::Material>("Slot" + std::to_string(i)));
    // Five distinct names make an unwanted change visible: only slots 1 and 3 may differ
    // afterwards.
    book.setSharedMaterials(slots);
    back.BookRenderer = &book;
    back.MaterialPageA = std::make_shared<engine::Material>("PageA");
    back.MaterialPageB = std::make_shared<engine::Material>("PageB");
    back.MaterialWrittenPage = std::make_shared<engine::Material>("Written");
    showPage();
    // Showing the page must hide all three objects, which were active when handed over.
    EXPECT_FALSE(back.SceneMasterA->activeSelf());
    EXPECT_FALSE(back.SceneMasterB->activeSelf());
    EXPECT_FALSE(back.SceneMasterC->activeSelf());
    back.EnableSceneB();
    EXPECT_TRUE(back.SceneMasterB->activeSelf());

    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& m : book.sharedMaterials()) out.push_back(m->name);
        return out;
    };
    // Page A puts the written page in slot 1 and its own material in slot 3. Page B swaps the
    // roles: its own in slot 1, the written page in slot 3.
    back.EnablePageA();
    EXPECT_EQ(names(), (std::vector<std::string>{"Slot0", "Written", "Slot2", "PageA", "Slot4"}));
    back.EnablePageB();
    EXPECT_EQ(names(), (std::vector<std::string>{"Slot0", "PageB", "Slot2", "Written", "Slot4"}));
    // With two materials slot 3 does not exist. Slot 1 is still replaced, and the list must keep
    // its length of two.
    book.setSharedMaterials({slots[0], slots[1]});
    back.EnablePageA();
    EXPECT_EQ(names(), (std::vector<std::string>{"Slot0", "Written"})) << "a shorter list grows no slots";
}

TEST_F(PageScriptsTest, ACharacterIsCaughtOnlyStrictlyInsideTheZone) {
    SceneObject& zone = child("Zone");
    zone.transform().setPosition({2, 3, 0});
    showPage();
    struct Case {
        Vec3 offset;
        bool caught;
    };
    // Offsets from the zone's centre. x and y must each be less than 1 away; exactly 1 misses, and
    // z does not count, as the offset of 7 shows.
    const Case cases[] = {{{0.99f, 0.99f, 0}, true},
                          {{-0.99f, 0.5f, 7}, true},
                          {{1, 0, 0}, false},
                          {{0.5f, -1, 0}, false},
                          {{1.5f, 1.5f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        SceneObject& character = child("Character");
        character.transform().setPosition(zone.transform().position() + c.offset);
        character.addComponent<ballDrop>().buttonZone = &zone;
        // This reference turns false once the character is destroyed, so it can be asked safely
        // after the frame, when a plain reference would dangle.
        const engine::Ref<SceneObject> alive(character);
        tap(character);
        frames(1);
        EXPECT_EQ(!alive, c.caught);
        // A missed character is removed by hand, so that it is gone before the next case makes its
        // own.
        if (alive) engine.destroy(*alive);
        frames(1);
    }
}

TEST_F(PageScriptsTest, TheToyLetsOutACharacterEveryTwoSecondsThatSetsOffAtItsSpeed) {
    SceneObject& toy = child("Emitter");
    toy.transform().setPosition({1, 6, 0});
    auto& emitter = toy.addComponent<ballEmmitter>();
    // The fourth entry is there to be left out: the name check below expects the first character
    // not to be the last of the list.
    for (const char* name : {"Red", "Green", "Blue", "NeverChosen"})
        emitter.characters.push_back({name, [](SceneObject& o) {
                                          // Without gravity the speed measured later is exactly
                                          // the one the character set off with.
                                          o.addComponent<engine::Rigidbody>().setUseGravity(false);
                                          o.addComponent<ballDrop>().playSpeed = -3;
                                      }});
    showPage();
    const auto emitted = [&] { return scene.engine().findObjectsOfType<ballDrop>(); };
    // Two seconds are 70 frames. After 69 there is nothing yet, and the 70th brings the first
    // character.
    frames(2 * kFps - 1);
    EXPECT_TRUE(emitted().empty());
    frames(1);
    ASSERT_EQ(emitted().size(), 1u);
    // Gives the new character a frame of its own, in which it takes up its speed of -3.
    frames(1);
    const ballDrop& first = *emitted().front();
    EXPECT_NE(first.object().name(), "NeverChosen");
    EXPECT_EQ(first.object().parent(), toy.parent()) << "a character belongs to the toy's page";
    EXPECT_NEAR(first.rb->velocity().y, -3, 1e-4);
    // Another 350 frames are 10 seconds and so five more characters, six in all: the sixth is due
    // at frame 420 and this ends at 421.
    frames(2 * kFps * 5);
    EXPECT_EQ(emitted().size(), 6u);
    // They go with their page and do not come back with it.
    hidePage();
    frames(1);
    EXPECT_TRUE(scene.engine().findObjectsOfType<ballDrop>(true).empty());
    showPage();
    frames(1);
    // One new character would be acceptable here; the six from before coming back would not.
    EXPECT_LE(emitted().size(), 1u);
}

TEST_F(PageScriptsTest, TheShuttleEasesToTheFarSideFirstThenBack) {
    SceneObject& shuttle = child("Shuttle");
    shuttle.transform().setPosition({0, 4, 0});
    auto& motion = shuttle.addComponent<BackForth>();
    motion.speed = 3;
    // The target lies at z = 6, yet the first trip goes the other way, to about z = -6.
    motion.target = {0, 4, 6};
    showPage();
    frames(1);
    EXPECT_LT(shuttle.transform().position().z, 0) << "towards -z first";
    frames(kFps * 4);
    // Once the shuttle is within 0.06 of the far side, the flag must no longer report a running
    // move.
    EXPECT_FALSE(motion.isCoroutineRunning && shuttle.transform().position().z < -5.94f);
    float lowest = 0;
    // Samples the position after each of the next 210 frames, so an overshoot beyond -6 is seen
    // even though the shuttle has turned back by the end.
    for (int i = 0; i < kFps * 6; ++i) {
        frames(1);
        lowest = std::min(lowest, shuttle.transform().position().z);
    }
    EXPECT_GT(shuttle.transform().position().z, 0) << "on its way back";
    EXPECT_GT(lowest, -6.0001f);
}

TEST_F(PageScriptsTest, TheDroneIsBackAtItsStartEachTimeThePageIsShown) {
    SceneObject& drone = child("Drone");
    SceneObject& start = child("Start");
    start.transform().setPosition({1, 2, 3});
    auto& reset = child("Controller").addComponent<DroneController_17>();
    reset.drone = &drone;
    reset.startLoc = &start;
    showPage();
    EXPECT_EQ(drone.transform().position(), (Vec3{1, 2, 3}));
    // Moves the drone away so that the second showing has something to undo; otherwise the check
    // would pass without a reset.
    drone.transform().setPosition({-5, 5, -5});
    hidePage();
    showPage();
    EXPECT_EQ(drone.transform().position(), (Vec3{1, 2, 3}));
}

// Two sticks of 300 × 300 pixels in the middle of the screen (centre 540, 960) on a canvas of
// one unit per pixel, steering one body.
class JoystickTest : public PageFixture {
protected:
    // Runs after the members below are initialised, so canvas and body already exist when the page
    // is shown.
    JoystickTest() {
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::RectTransform>();
        body.setUseGravity(false);
        showPage();
    }
    // Builds one stick of either kind: a base image with the script and a smaller knob image as
    // its child. The page is already live, so the fields are filled after the script is added, and
    // a test should step frames only once this has returned.
    template <class Stick>
    Stick& stick(const char* name) {
        SceneObject& base = canvas.createChild(name);
        base.addComponent<engine::RectTransform>().sizeDelta = {300, 300};
        auto& baseImage = base.addComponent<engine::Image>();
        SceneObject& knob = base.createChild("Knob");
        knob.addComponent<engine::RectTransform>().sizeDelta = {100, 100};
        auto& knobImage = knob.addComponent<engine::Image>();
        // Keeps the knob from catching the touch, so that a press in the middle lands on the base,
        // where the script is.
        knobImage.raycastTarget = false;
        auto& s = base.addComponent<Stick>();
        s.bgImg = &baseImage;
        s.joystickImg = &knobImage;
        s.character = &body;
        return s;
    }
    static engine::PointerEventData at(engine::Vec2 screenPoint) { return {.position = screenPoint}; }
    static engine::Vec2 knobOf(const JoystickKnob& s) {
        return s.joystickImg->rectTransform()->anchoredPosition();
    }

    SceneObject& canvas = child("Canvas");
    SceneObject& droneObject = child("Drone");
    engine::Rigidbody& body = droneObject.addComponent<engine::Rigidbody>();
};

TEST_F(JoystickTest, AKnobPulledBeyondTheBaseGivesALengthOfOneAndStopsAtAThird) {
    auto& s = stick<JoystickController>("Stick");
    // Half the base is 150 pixels, so an offset of (75, 30) gives 75/150 = 0.5 and 30/150 = 0.2.
    // The knob moves by the input times a third of the base, 100 units: (50, 20).
    s.OnPointerDown(at({540 + 75, 960 + 30}));
    EXPECT_NEAR(s.Horizontal(), 0.5f, 1e-5);
    EXPECT_NEAR(s.Vertical(), 0.2f, 1e-5);
    EXPECT_NEAR(knobOf(s).x, 50, 1e-3);
    EXPECT_NEAR(knobOf(s).y, 20, 1e-3);

    // The offset (3000, 4000) is 5000 long, far outside the base. It is scaled to length 1 with
    // its direction kept: 3000/5000 = 0.6 and 4000/5000 = 0.8.
    s.OnDrag(at({540 + 3000, 960 + 4000}));
    EXPECT_NEAR(s.inputVector.length(), 1, 1e-5);
    EXPECT_NEAR(s.Horizontal(), 0.6f, 1e-5);
    EXPECT_NEAR(s.Vertical(), 0.8f, 1e-5);
    EXPECT_NEAR(knobOf(s).x, 0.6f * 100, 1e-3);
    EXPECT_NEAR(knobOf(s).y, 0.8f * 100, 1e-3);
    // The body gets its velocity in the frame, not in the drag call. The stick's vertical axis
    // drives z, not y.
    frames(1);
    EXPECT_NEAR(body.velocity().x, 0.6f, 1e-4) << "steers across the page";
    EXPECT_NEAR(body.velocity().z, 0.8f, 1e-4);

    s.OnPointerUp(at({540, 960}));
    EXPECT_EQ(s.inputVector, Vec3::zero());
    EXPECT_EQ(knobOf(s), (engine::Vec2{0, 0}));
}

TEST_F(JoystickTest, TheSecondStickLiftsTheBodyAndLeavesItAloneOnRelease) {
    auto& lift = stick<JoystickController1>("Lift");
    // Sideways motion to be preserved: this stick may change only the y velocity.
    body.setVelocity({0.25f, 0, 0.5f});
    // 150 pixels above the centre is the edge of the base, so the input is 150/150 = 1.
    lift.OnPointerDown(at({540, 960 + 150}));
    frames(1);
    EXPECT_NEAR(body.velocity().y, 1, 1e-4);
    EXPECT_NEAR(body.velocity().x, 0.25f, 1e-4);
    EXPECT_NEAR(body.velocity().z, 0.5f, 1e-4);
    lift.OnPointerUp(at({540, 960 + 150}));
    EXPECT_NEAR(body.velocity().x, 0.25f, 1e-4);
    EXPECT_NEAR(lift.Directional(), 0.5f, 1e-4) << "without ZControl: the body's z velocity";
}

TEST_F(JoystickTest, RealFingersReachTheStickThroughTheEventSystem) {
    auto& s = stick<JoystickController>("Stick");
    auto& input = engine.system<engine::Input>();
    // Presses the middle of the base's left edge, 150 pixels from the centre, for an input of -1.
    // The frame after it lets the event system deliver the press; the release needs one as well.
    input.pressFinger(1, {540 - 150, 960});
    frames(1);
    EXPECT_NEAR(s.Horizontal(), -1, 1e-5);
    input.releaseFinger(1);
    frames(1);
    EXPECT_EQ(s.inputVector, Vec3::zero());
}

}  // namespace
