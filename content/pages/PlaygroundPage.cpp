// Page 29: the playground. Balloons pop in one by one each time the page is found; the toy box
// opens and shuts; the ball multiplies; the slide changes colour; the magic star sparkles; the
// fountain sprays; the sun brings out a rainbow; a bird comes to its house; Mira blows bubbles.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/TapReactions.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "page/DestroyAfter.h"
#include "page/DestroyWithDelay.h"
#include "page/SceneEnableObjectArrayWithDelay.h"
#include "page/SceneEnableObjectOnClick.h"
#include "page/SceneInstantiateObjectOnClick.h"
#include "page/SceneInstatiateObjectOnEvent.h"
#include "page/SceneMaterialSwapScript.h"
#include "page/SceneObjectEnableDisableScript.h"
#include "page/SceneOffsetAnimationScript.h"
#include "page/SceneParticleEnableAndDisableScript.h"
#include "page/SetActiveOnMouseDownScript.h"

namespace content::pages {

namespace {

// Balloon i takes entry i, and bouncingBallCopy picks from the same table with a modulus of 5. The
// table's length, the loop count in addBalloons and that modulus must change together, or an index
// would run past the end.
const Color kBalloonColors[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(116, 185, 255),
                                Color::fromBytes(85, 239, 196), Color::fromBytes(253, 203, 110),
                                Color::fromBytes(162, 155, 254)};
const Color kMetal = Color::fromBytes(178, 190, 195);

// Balloons along the back fence, popping in one by one in a new order whenever the page is shown.
void addBalloons(engine::SceneObject& page) {
    engine::SceneObject& bunch = page.createChild("Balloons");
    // The list of objects is filled inside the loop below, in order from left to right, so the
    // script is created first and its reference kept.
    auto& popIn = bunch.addComponent<SceneEnableObjectArrayWithDelay>();
    popIn.timeBetweenTriggers = 0.35f;
    for (int i = 0; i < 5; ++i) {
        // The x positions come out as -7.2, -3.6, 0, 3.6 and 7.2, a row centred on the page.
        Figure balloon =
            addFigureRoot(bunch, "Balloon" + std::to_string(i), {-7.2f + 3.6f * float(i), 3.2f, 11.6f});
        addPart(balloon.body, "Skin", PrimitiveType::Sphere, kBalloonColors[i], {0, 1.2f, 0},
                {1.4f, 1.7f, 1.4f});
        // The string is 2.4 long and centred at -0.8, so it runs from -2 up to 0.4. Its top end is
        // tucked just inside the skin, whose underside is at 0.35.
        addPart(balloon.body, "String", PrimitiveType::Cylinder, Color::white(), {0, -0.8f, 0},
                {0.06f, 2.4f, 0.06f});
        // Centring the box at 1.2 puts it round the skin and leaves most of the string out: a
        // height of 2 covers 0.2 to 2.2.
        makeTappable(balloon, {1.4f, 2, 1.4f}).setCenter({0, 1.2f, 0});
        soundOnTap(balloon, TapSound::Pop);
        // The animator is kept by reference because two scripts need it: the click manager here
        // and the offset script below.
        auto& animator = addClickAnimator(balloon, bob(0.3f, 2.5f), squash(0.35f, 0.35f));
        balloon.root.addComponent<SceneClickAnimatorManager>().objectAnimator = {&animator};
        // All balloons share one drift; each starts it at its own point so they bob out of step.
        auto& offset = balloon.root.addComponent<SceneOffsetAnimationScript>();
        // The offset is a fraction of the idle loop: 0, 0.2, 0.4, 0.6 and 0.8 for the five
        // balloons. That spreads them evenly round one cycle; a sixth at the same step would reach
        // 1.0 and match the first again.
        offset.animatorUsed = &animator;
        offset.animationString = kIdleState;
        offset.percentage = 0.2f * float(i);
        popIn.Objects.emplace_back(&balloon.root);
    }
}

// The toy box: a tap opens it and shows the toys, the next tap puts them away.
void addToyBox(engine::SceneObject& page) {
    // The chest hangs on the figure's root and the lid on its body. The tap motion plays on the
    // body, so the lid slides aside while the chest stays put.
    Figure box = addFigureRoot(page, "ToyBox", {-6, 0, -2});
    addPart(box.root, "Chest", PrimitiveType::Box, Color::fromBytes(225, 112, 85), {0, 0.8f, 0},
            {2.8f, 1.6f, 1.8f});
    addPart(box.body, "Lid", PrimitiveType::Box, Color::fromBytes(214, 48, 49), {0, 1.74f, 0}, {3, 0.28f, 2});
    makeTappable(box, {3, 2, 2});
    soundOnTap(box, TapSound::Pop);
    animateOnTap(box, still(), slide({0, 1.2f, 0.4f}, 0.5f));
    // The toys are children of the page, not of the box, so the lid's motion doesn't carry them.
    // They sit at 1.9, just above the closed lid, whose top is at 1.74 + 0.14 = 1.88.
    Figure teddy = addFigureRoot(page, "Teddy", {-6.8f, 1.9f, -2});
    addPart(teddy.body, "Tummy", PrimitiveType::Sphere, Color::fromBytes(196, 140, 90), {0, 0.6f, 0},
            {1, 1.2f, 0.9f});
    addPart(teddy.body, "Head", PrimitiveType::Sphere, Color::fromBytes(196, 140, 90), {0, 1.5f, 0},
            {0.8f, 0.8f, 0.8f});
    addLoopAnimator(teddy, sway(10, 1.2f));
    Figure blocks = addFigureRoot(page, "Blocks", {-5.2f, 1.9f, -2});
    addPart(blocks.body, "Red", PrimitiveType::Box, Color::fromBytes(214, 48, 49), {0, 0.24f, 0},
            {0.5f, 0.5f, 0.5f});
    // The blue block rests on the red one: red ends at 0.24 + 0.25 = 0.49, which is where blue,
    // centred at 0.74, begins.
    addPart(blocks.body, "Blue", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {0, 0.74f, 0},
            {0.5f, 0.5f, 0.5f}, {0, 30, 0});
    addLoopAnimator(blocks, bob(0.4f, 0.8f));
    // Both toys are in one list under one toggle, so they come out and go away together.
    auto& toys = box.root.addComponent<SceneEnableObjectOnClick>();
    toys.Objects = {&teddy.root, &blocks.root};
    toys.toggleOnOff = true;
}

// Returns a recipe, not an object: a name and a function that fills in whatever root it is handed.
// The index is captured by value because the function runs after this call has returned.
engine::Prefab bouncingBallCopy(int index) {
    return {"BallCopy" + std::to_string(index), [index](engine::SceneObject& root) {
                // The root already exists here, so the Figure is put together by hand;
                // addFigureRoot would create another object beneath it.
                Figure copy{root, root.createChild(kBody)};
                // Indices 0, 1 and 2 take colours 2, 3 and 4 and sit at x -0.6, 0 and 0.6. The
                // modulus wraps larger indices back into the table.
                addPart(copy.body, "Ball", PrimitiveType::Sphere, kBalloonColors[(index + 2) % 5],
                        {0.6f * float(index - 1), 0.6f, 0}, {0.6f, 0.6f, 0.6f});
                // The first argument is 5, 6 and 7 for the three copies, so they spread apart as
                // they rise. DestroyAfter is left on its own settings, so a longer rise must be
                // checked against them.
                addLoopAnimator(copy, rise(5 + 1 * float(index), 1.2f, 1));
                root.addComponent<DestroyAfter>();
            }};
}

// The ball: every tap sends up three more little balls that float off and vanish.
void addBall(engine::SceneObject& page) {
    Figure ball = addFigureRoot(page, "Ball", {1, 0, -9});
    addPart(ball.body, "Ball", PrimitiveType::Sphere, Color::fromBytes(255, 118, 117), {0, 0.8f, 0},
            {1.6f, 1.6f, 1.6f});
    // The stripe is 1.64 across and the ball 1.6, so it stands 0.02 proud all round. At the same
    // width or less it would sink into the sphere.
    addPart(ball.body, "Stripe", PrimitiveType::Cylinder, Color::white(), {0, 0.8f, 0},
            {1.64f, 0.24f, 1.64f});
    makeTappable(ball, {1.6f, 1.6f, 1.6f});
    soundOnTap(ball, TapSound::Boing);
    animateOnTap(ball, still(), hop(2.4f, 0.6f));
    // The loop stores three recipes when the page is built; the little balls themselves are made
    // later, fresh for each use. Since the copies remove themselves, nothing here has to keep
    // track of them.
    auto& copies = ball.root.addComponent<SceneInstantiateObjectOnClick>();
    copies.AsChild = true;
    for (int i = 0; i < 3; ++i) copies.objects.push_back(bouncingBallCopy(i));
}

// The slide takes the next paint with every tap.
void addSlide(engine::SceneObject& page) {
    Figure slide = addFigureRoot(page, "Slide", {6, 0, -1}, -20);
    // addSkinnedPart hands back the renderer, which the paint script needs below. It is given no
    // angle here, so the ramp's tilt is set afterwards through the renderer's object.
    auto& ramp = addSkinnedPart(slide.body, "Ramp", PrimitiveType::Box, Color::fromBytes(253, 203, 110),
                                {-0.6f, 1.4f, 0}, {3.6f, 0.2f, 1.2f});
    ramp.object().transform().setLocalEulerAngles({0, 0, -35});
    auto& tower = addSkinnedPart(slide.body, "Tower", PrimitiveType::Box, Color::fromBytes(253, 203, 110),
                                 {1.4f, 1.4f, 0}, {0.4f, 2.8f, 1.2f});
    // The ladder is a plain part and is left out of the script's renderer list, so it stays metal
    // whatever paint the slide takes.
    addPart(slide.body, "Ladder", PrimitiveType::Box, kMetal, {1.8f, 1.4f, 0}, {0.2f, 2.8f, 1});
    makeTappable(slide, {4, 3.2f, 1.4f});
    soundOnTap(slide, TapSound::Squeak);
    auto& paint = slide.root.addComponent<SceneMaterialSwapScript>();
    paint.objectMeshRender = {&ramp, &tower};
    // The first paint is the same yellow that the ramp and tower are built with, so the list
    // begins at the slide's starting look. Change the two together.
    paint.materialArray = paints("Slide", {Color::fromBytes(253, 203, 110), Color::fromBytes(255, 118, 117),
                                           Color::fromBytes(85, 239, 196), Color::fromBytes(162, 155, 254)});
    paint.SwapOnClick = true;
    animateOnTap(slide, still(), wiggle(6, 0.4f));
}

// The magic star: its spin throws out a fresh burst of sparkles every time.
void addMagicStar(engine::SceneObject& page) {
    Figure star = addFigureRoot(page, "MagicStar", {6.6f, 0, -7});
    addPart(star.root, "Post", PrimitiveType::Cylinder, kMetal, {0, 1, 0}, {0.2f, 2, 0.2f});
    // Two equal squares, one turned by 45 degrees, make an eight-pointed star. Both are on the
    // body, so they spin as one while the post, on the root, stands still.
    addPart(star.body, "Star", PrimitiveType::Box, Color::fromBytes(255, 234, 167), {0, 2.4f, 0},
            {1, 1, 0.24f}, {0, 0, 45});
    addPart(star.body, "StarCross", PrimitiveType::Box, Color::fromBytes(255, 234, 167), {0, 2.4f, 0},
            {1, 1, 0.24f});
    makeTappable(star, {1.4f, 3.2f, 1});
    soundOnTap(star, TapSound::Chime, 0.7f);
    // The spin and the squash are merged into one tap motion of the same length, 0.8. The sparkles
    // start 0.05 of the way into it, at 2.4 up, which is the centre of the star.
    animateOnTap(star, bob(0.2f, 2), together(turn(0.8f), squash(0.2f, 0.8f)),
                 {sparklesAt(0.05f, star, "Sparkles", {0, 2.4f, 0}, Color::fromBytes(255, 234, 167))});
}

// The fountain sprays for as long as its animation plays.
void addFountain(engine::SceneObject& page) {
    Figure fountain = addFigureRoot(page, "Fountain", {6, 0, 7.6f});
    addPart(fountain.root, "Basin", PrimitiveType::Cylinder, kMetal, {0, 0.4f, 0}, {2.4f, 0.8f, 2.4f});
    addPart(fountain.body, "Spout", PrimitiveType::Cylinder, Color::fromBytes(116, 185, 255), {0, 1.2f, 0},
            {0.4f, 1.2f, 0.4f});
    makeTappable(fountain, {2.4f, 2, 2.4f});
    soundOnTap(fountain, TapSound::Splash, 0.7f);
    // The spray hangs on the root and not on the body, so the squash of the spout doesn't stretch
    // it.
    engine::SceneObject& spray = fountain.root.createChild("Spray");
    spray.transform().setLocalPosition({0, 1.8f, 0});
    auto& drops = spray.addComponent<engine::ParticleSystem>();
    // The system must stay quiet until the tap motion's first event starts it; otherwise the
    // fountain would already be spraying when the page appears.
    drops.playOnAwake = false;
    drops.startLifetime = 0.6f;
    drops.startSpeed = 7;
    drops.startSize = 0.3f;
    drops.startColor = Color::fromBytes(116, 185, 255);
    drops.gravityModifier = 1.6f;
    // At 40 drops a second, each living 0.6 seconds, about 24 are in the air at once. That is well
    // under the cap of 120, so the rate can grow fivefold before the cap cuts in.
    drops.rateOverTime = 40;
    drops.maxParticles = 120;
    auto& water = fountain.root.addComponent<SceneParticleEnableAndDisableScript>();
    water.particles = {&spray};
    water.systems = {&drops};
    // The two events work as a pair at 0.05 and 0.9 of the tap motion. The times are fractions, so
    // they stretch with its length. The second must stay inside the motion, as it is what turns
    // the water off.
    animateOnTap(fountain, still(), squash(0.15f, 2),
                 {callAt(0.05f, water, &SceneParticleEnableAndDisableScript::EnableParticles),
                  callAt(0.9f, water, &SceneParticleEnableAndDisableScript::DisableParticles)});
}

// The sun: a tap makes it beam, and a rainbow shows while it does.
void addSun(engine::SceneObject& page) {
    Figure sun = addFigureRoot(page, "Sun", {0, 6.8f, 13.6f});
    addPart(sun.body, "Disc", PrimitiveType::Sphere, Color::fromBytes(255, 211, 42), {}, {1.8f, 1.8f, 0.6f});
    // The disc is centred on the figure's origin instead of standing on it, so the tap box is
    // moved to the origin too.
    makeTappable(sun, {2, 2, 0.8f}).setCenter({});
    soundOnTap(sun, TapSound::Chime, 0.6f);
    // The rainbow belongs to the page, so the sun's sway and turn don't drag it along.
    engine::SceneObject& rainbow = page.createChild("Rainbow");
    rainbow.transform().setLocalPosition({-3, 2.4f, 13});
    const Color bands[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(253, 203, 110),
                           Color::fromBytes(85, 239, 196), Color::fromBytes(116, 185, 255)};
    // From the top down the bands sit at 1.6, 1.24, 0.88 and 0.52, with widths 6, 5.4, 4.8 and
    // 4.2. The step of 0.36 against a height of 0.32 leaves a gap of 0.04 between them.
    for (int i = 0; i < 4; ++i)
        addPart(rainbow, "Band" + std::to_string(i), PrimitiveType::Box, bands[i],
                {0, 1.6f - 0.36f * float(i), 0}, {6 - 0.6f * float(i), 0.32f, 0.1f});
    auto& shows = sun.root.addComponent<SceneObjectEnableDisableScript>();
    shows.Object = &rainbow;
    // Both motions last 3 seconds, so the rainbow comes on at 0.05 x 3 = 0.15 seconds and goes off
    // at 0.97 x 3 = 2.91, just before the sun is back at rest.
    animateOnTap(sun, sway(5, 3), together(squash(-0.2f, 3), turn(3, 1)),
                 {callAt(0.05f, shows, &SceneObjectEnableDisableScript::EnableObject),
                  callAt(0.97f, shows, &SceneObjectEnableDisableScript::DisableObject)});
}

// A tap on the bird house brings its bird out; it flies off again when the page is put away.
void addBirdHouse(engine::SceneObject& page) {
    Figure house = addFigureRoot(page, "BirdHouse", {-6.6f, 0, -10});
    addPart(house.root, "Pole", PrimitiveType::Cylinder, Color::fromBytes(139, 90, 43), {0, 1.2f, 0},
            {0.24f, 2.4f, 0.24f});
    addPart(house.body, "House", PrimitiveType::Box, Color::fromBytes(0, 184, 148), {0, 3, 0},
            {1.2f, 1.2f, 1.2f});
    // A box turned by 45 degrees serves as a gable. Its lower corner is hidden in the house, its
    // upper one makes the ridge at about 4.5, and its depth of 1.4 overhangs the walls by 0.1 at
    // front and back.
    addPart(house.body, "Roof", PrimitiveType::Box, Color::fromBytes(214, 48, 49), {0, 3.8f, 0}, {1, 1, 1.4f},
            {0, 0, 45});
    makeTappable(house, {1.6f, 4.4f, 1.6f});
    soundOnTap(house, TapSound::Whistle, 0.6f);
    Figure bird = addFigureRoot(page, "Bird", {-5.8f, 3.8f, -10.6f});
    addPart(bird.body, "Body", PrimitiveType::Sphere, Color::fromBytes(9, 132, 227), {}, {0.6f, 0.5f, 0.8f});
    addPart(bird.body, "Beak", PrimitiveType::Box, Color::fromBytes(253, 203, 110), {0, 0, -0.44f},
            {0.16f, 0.16f, 0.24f});
    addLoopAnimator(bird, together(bob(0.4f, 0.5f), sway(12, 0.5f)));
    // The house itself has no tap animation; its answer to a tap is the bird, which is a child of
    // the page and loops its own motion.
    house.root.addComponent<SetActiveOnMouseDownScript>().thing = &bird.root;
    // This is the script that the sun uses for its rainbow, but no animation event calls it here;
    // it is just told which object to handle.
    auto& putAway = house.root.addComponent<SceneObjectEnableDisableScript>();
    putAway.Object = &bird.root;
}

// A recipe like bouncingBallCopy, with its animator built by hand so that an event can sit on the
// idle state itself: the bubble floats and starts its own countdown without a tap.
engine::Prefab bubble(int index) {
    return {"Bubble" + std::to_string(index), [index](engine::SceneObject& root) {
                Figure copy{root, root.createChild(kBody)};
                addPart(copy.body, "Film", PrimitiveType::Sphere, Color::fromBytes(223, 230, 233, 140),
                        {0.4f * float(index), 3.4f, -0.6f}, {0.5f, 0.5f, 0.5f});
                auto& pop = root.addComponent<DestroyWithDelay>();
                // The delay equals the length of the floating state, 1.6. The countdown starts at
                // 0.01 of that state, about 0.016 seconds in, so the bubble goes just after its
                // float has ended. Change both numbers together.
                pop.delay = 1.6f;
                engine::AnimatorController controller;
                controller.name = "BubbleController";
                engine::AnimatorState floating{kIdleState, 1.6f, false, 1, {}, rise(4, 1.5f, 1.6f).tracks};
                // callAt makes the event type used for taps. The state wants an animator event, so
                // the time and the action are copied across. The action refers to the component on
                // this same root, so the two go away together.
                const ClickEvent popLater = callAt(0.01f, pop, &DestroyWithDelay::CallDestroy);
                floating.events.push_back({popLater.normalizedTime, "", popLater.action});
                // The event has to be added before this move, and the state before the controller
                // is handed over; later changes to these locals would not reach the animator.
                controller.states.push_back(std::move(floating));
                root.addComponent<engine::Animator>().setController(std::move(controller));
            }};
}

// Mira blows bubbles: her animation lets them go halfway through.
void addMira(engine::SceneObject& page) {
    Figure mira = addPerson(page, "Mira", kMira, {-1, 0, 1});
    makePersonTappable(mira, kMira);
    soundOnTap(mira, TapSound::Pop, 0.6f);
    // Unlike the ball's script, this one is set off by an animation event, so the bubbles wait for
    // Mira's motion instead of leaving at the moment of the tap.
    auto& bubbles = mira.root.addComponent<SceneInstatiateObjectOnEvent>();
    bubbles.AsChild = true;
    for (int i = 0; i < 3; ++i) bubbles.objects.push_back(bubble(i));
    // The event at 0.5 is the only thing here that releases the bubbles; without it a tap would
    // give just the squash and the sound.
    animateOnTap(mira, bob(0.1f, 1.5f), squash(0.12f, 0.8f),
                 {callAt(0.5f, bubbles, &SceneInstatiateObjectOnEvent::Instatiate)});
}

// Two swings on one frame, swinging out of step.
void addSwings(engine::SceneObject& page) {
    engine::SceneObject& frame = page.createChild("SwingFrame");
    frame.transform().setLocalPosition({1, 0, 5.5f});
    // The bar is a cylinder laid on its side by the 90 degree turn. At 6 long it reaches from -3
    // to 3, where the posts stand, and its height of 4 is the top of the posts.
    addPart(frame, "Bar", PrimitiveType::Cylinder, kMetal, {0, 4, 0}, {0.24f, 6, 0.24f}, {0, 0, 90});
    addPart(frame, "PostLeft", PrimitiveType::Cylinder, kMetal, {-3, 2, 0}, {0.24f, 4, 0.24f});
    addPart(frame, "PostRight", PrimitiveType::Cylinder, kMetal, {3, 2, 0}, {0.24f, 4, 0.24f});
    for (int i = 0; i < 2; ++i) {
        // Each swing's origin is on the bar, 4 up, and its parts hang below it. Turning the body
        // therefore swings the seat about the bar; the rope is 2.8 long and ends at the seat.
        Figure swing = addFigureRoot(frame, "Swing" + std::to_string(i), {-1.2f + 2.4f * float(i), 4, 0});
        addPart(swing.body, "Rope", PrimitiveType::Cylinder, Color::fromBytes(99, 110, 114), {0, -1.4f, 0},
                {0.08f, 2.8f, 0.08f});
        addPart(swing.body, "Seat", PrimitiveType::Box, Color::fromBytes(225, 112, 85), {0, -2.8f, 0},
                {1, 0.16f, 0.6f});
        // Swinging forwards and back about the bar.
        Motion swingMotion{2,
                           {{kBody,
                             engine::TrackProperty::LocalEulerAngles,
                             {{0, {20, 0, 0}, {}}, {1, {-20, 0, 0}, {}}, {2, {20, 0, 0}, {}}}}}};
        // The motion's first and last keys are both 20 degrees, so the loop closes without a jump.
        auto& animator = addLoopAnimator(swing, swingMotion);
        auto& offset = swing.root.addComponent<SceneOffsetAnimationScript>();
        offset.animatorUsed = &animator;
        offset.animationString = kIdleState;
        // The offsets are 0 and 0.5, half a cycle apart: one swing is at 20 degrees when the other
        // is at -20.
        offset.percentage = 0.5f * float(i);
    }
}

}  // namespace

// These builders share nothing but the page and the constants above, and none looks up what
// another has made. Their order therefore just sets the order of the page's children.
void buildPlayground(engine::SceneObject& pageScene) {
    addBalloons(pageScene);
    addSun(pageScene);
    addSwings(pageScene);
    addFountain(pageScene);
    addToyBox(pageScene);
    addMira(pageScene);
    addSlide(pageScene);
    addBall(pageScene);
    addMagicStar(pageScene);
    addBirdHouse(pageScene);
}

}  // namespace content::pages
