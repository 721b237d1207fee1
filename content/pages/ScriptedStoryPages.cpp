// The story pages whose own scripts bring them to life: Mira poking her hat on page 3, the bunny
// in the top hat on page 5, Lenore and her giant pencil on page 6, Wexley and his boomerang on
// the biopic page, the paper bird on page 37 and the chameleon on page 49.
#include "app/B06_Action.h"
#include "app/UIPageTargetBehavior.h"
#include "content/PageTargets.h"
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/SceneryKit.h"
#include "content/pages/TapReactions.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text3D.h"
#include "localization/TranslatorScript.h"
#include "page/AnimatorParameters.h"
#include "page/B03Script.h"
#include "page/B05_Script.h"
#include "page/B06_Lenore.h"
#include "page/B06_Pencil.h"
#include "page/B06_Pencil_Click.h"
#include "page/BiopicWexleyController.h"
#include "page/CardBirdRiseScript.h"
#include "page/S49_TempTest.h"

namespace content::pages {

namespace {

// Mira, her hat and the bunny all register this trigger name, but each on its own animator, so
// firing it on one leaves the others alone.
constexpr const char* kPoke = "poke";

// Page six's own point-the-camera prompt, shown on the page while it is not tracked: the app's
// prompt in the scene, a blue card with a camera and the translated words, leaning back toward
// the reader. Hidden until the page asks for it.
engine::SceneObject& addPointCameraPrompt(engine::SceneObject& pageScene) {
    const Color blue = Color::fromBytes(9, 132, 227);
    const Color ink = Color::fromBytes(45, 52, 54);
    engine::SceneObject& prompt = pageScene.createChild("PointCam");
    prompt.transform().setLocalPosition({0, 3, 0});
    // The tilt sits on the prompt itself, so the card, the camera and the words are all laid out
    // in one flat plane and lean together.
    prompt.transform().setLocalEulerAngles({55, 0, 0});
    addPart(prompt, "Card", PrimitiveType::Quad, blue, {0, 0, 0}, {17, 6, 1});
    engine::SceneObject& camera = prompt.createChild("Camera");
    // The card lies at z 0, and whatever must show against it takes a negative z: the camera -0.3,
    // the words -0.2. Equal depths would make the surfaces flicker through each other.
    camera.transform().setLocalPosition({-6, 0, -0.3f});
    addPart(camera, "Body", PrimitiveType::Box, ink, {0, 0, 0}, {3, 2, 0.4f});
    addPart(camera, "Top", PrimitiveType::Box, ink, {-0.6f, 1.1f, 0}, {1.1f, 0.5f, 0.4f});
    // A quarter turn about x points the cylinder's axis along z, so its round end faces the
    // reader. The glass does the same, 0.1 further forward, which leaves the white lens as a ring
    // around it.
    addPart(camera, "Lens", PrimitiveType::Cylinder, Color::white(), {0, 0, -0.2f}, {1.4f, 0.12f, 1.4f},
            {90, 0, 0});
    addPart(camera, "Glass", PrimitiveType::Cylinder, blue, {0, 0, -0.3f}, {0.9f, 0.12f, 0.9f}, {90, 0, 0});
    engine::SceneObject& words = prompt.createChild("Text");
    words.transform().setLocalPosition({2.2f, 0, -0.2f});
    // The table's size for the prompt, 60 points, is an em of about a unit at this scale.
    words.transform().setLocalScale(Vec3::one() * 0.18f);
    // The text starts empty because its words come by way of the translator below, looked up under
    // plaintextKey.
    auto& text = words.addComponent<engine::Text3D>("");
    text.color = Color::white();
    text.alignment = engine::TextAlignment::Center;
    // At the scale of 0.18 this box is about 11.5 by 3.6 units. Centred on x 2.2 it runs from
    // about -3.6 to 8, which clears the camera body (-7.5 to -4.5) and stays on the card, whose
    // right edge is at 8.5.
    text.boxSize = {64, 20};
    auto& translator = words.addComponent<TranslatorScript>();
    translator.textMeshType = TranslatorScript::TextKind::Mesh;
    translator.plaintextKey = "PointCamera";
    prompt.setActive(false);
    return prompt;
}

// The paper wings beat `beats` times over `length` seconds, up by `degrees`.
Motion flap(float degrees, float length, int beats) {
    using engine::TrackProperty;
    // The tracks find the wings by path, so these names must match the WingLeft and WingRight
    // parts that buildPaperBird puts under the model's body.
    engine::PropertyTrack left{std::string(kBody) + "/WingLeft", TrackProperty::LocalEulerAngles, {}};
    engine::PropertyTrack right{std::string(kBody) + "/WingRight", TrackProperty::LocalEulerAngles, {}};
    // The beat count is a divisor and must be at least 1. For flap(70, 0.9f, 3) a beat lasts 0.3
    // s: the wings are at rest at 0, 0.3 and 0.6 s and fully raised at 0.15, 0.45 and 0.75 s.
    const float beat = length / float(beats);
    for (int i = 0; i < beats; ++i) {
        const float start = beat * float(i);
        // Rest is 20 degrees for the left wing and -20 for the right, the angles the parts are
        // built with. The signs mirror each other so that both wings rise together.
        left.keys.push_back({start, {20, 0, 0}, {}});
        left.keys.push_back({start + beat / 2, {20 + degrees, 0, 0}, {}});
        right.keys.push_back({start, {-20, 0, 0}, {}});
        right.keys.push_back({start + beat / 2, {-20 - degrees, 0, 0}, {}});
    }
    // The loop ends on a raised wing, so this closing key brings both wings back to rest exactly
    // at the end. Without it a looped flap would snap from raised to rest.
    left.keys.push_back({length, {20, 0, 0}, {}});
    right.keys.push_back({length, {-20, 0, 0}, {}});
    return {length, {std::move(left), std::move(right)}};
}

// A hat that flies off its wearer's head with a spin and lands again.
Motion hatFlip(float height, float length) {
    // Both motions get the same length, so the single turn finishes just as the hat comes down,
    // upright again.
    return together(hop(height, length), turn(length, 1));
}

}  // namespace

// Builds Mira and her hat as two separate figures with an animator each, and hands both animators
// and both sounds to the one script on Mira's root.
void buildPage03(Page page) {
    engine::SceneObject& scene = page.scene;
    Figure mira = addPerson(scene, "Mira", kMira, {0, 0, -2});
    makePersonTappable(mira, kMira);
    // The script is added before the animators because the hat's animation events bind to it by
    // reference.
    auto& script = mira.root.addComponent<B03Script>();
    // The hat shares Mira's x and z but is a child of the scene, not of her, so its flight does
    // not pick up her sway or her hop.
    Figure hat = addTopHat(scene, "Hat", {0, 4.5f, -2}, 1.1f);
    script.hatA = &addSound(hat.root, TapSound::Boing);
    script.hatB = &addSound(hat.root, TapSound::Pop);
    script.mira =
        &addTriggerAnimator(mira, kIdleState, sway(3, 2.4f), {{kPoke, "Poke", hop(0.6f, 0.7f), {}}});
    // Event times are fractions of the clip: over 1.2 s, SoundA comes at 0.12 s, as the hat takes
    // off, and SoundB at 0.96 s, shortly before it lands. Mira's own hop is over after 0.7 s.
    script.hat = &addTriggerAnimator(
        hat, kIdleState, still(),
        {{kPoke,
          "Poke",
          hatFlip(4, 1.2f),
          {callAt(0.1f, script, &B03Script::SoundA), callAt(0.8f, script, &B03Script::SoundB)}}});
    addFlowerBed(scene, "Flowers", {-6, 0, 6});
    addCloud(scene, "Cloud", {5, 7, 10});
}

// The bunny and the hat stand at the same x and z, with the bunny raised to 1.9 so that it sits in
// the hat. One script on the bunny holds both animators.
void buildPage05(Page page) {
    engine::SceneObject& scene = page.scene;
    Figure hat = addTopHat(scene, "TopHat", {0, 0, -2}, 2);
    Figure bunny = addBunny(scene, "Bunny", {0, 1.9f, -2});
    bunny.root.transform().setLocalScale(Vec3::one() * 1.5f);
    makeTappable(bunny, {2, 3.6f, 2});
    // The jump clip calls FlipBools twice, at about 0.02 s and 1.05 s of its 1.1 s. The two calls
    // bracket the time in the air and must stay a pair if the jump is retimed or replaced.
    auto& script = bunny.root.addComponent<B05_Script>();
    script.JumpA = &addSound(bunny.root, TapSound::Boing);
    script.JumpC = &addSound(hat.root, TapSound::Drum);
    // Taps wait while the bunny is in the air.
    script.bunny = &addTriggerAnimator(
        bunny, kIdleState, bob(0.1f, 1.2f),
        {{kPoke,
          "Jump",
          hop(4, 1.1f),
          {callAt(0.02f, script, &B05_Script::FlipBools), callAt(0.1f, script, &B05_Script::JumpAAudio),
           callAt(0.95f, script, &B05_Script::FlipBools)}}});
    // The hat answers to its own trigger, "hat", so it can wobble at another moment than the jump.
    // JumpCAudio is called from this clip, 0.16 s in, and therefore follows the wobble and not the
    // bunny.
    script.hat = &addTriggerAnimator(
        hat, kIdleState, still(),
        {{"hat", "Wobble", wiggle(14, 0.8f), {callAt(0.2f, script, &B05_Script::JumpCAudio)}}});
    addCloud(scene, "Cloud", {-5, 6.4f, 10});
    addFlowerBed(scene, "Flowers", {6, 0, 7});
}

void buildPage06(Page page) {
    // Lenore, the pencil, the cloud and the page's sound all hang under this one object, so
    // switching it on or off takes them along together.
    engine::SceneObject& setUp = page.scene.createChild("SetUp");
    Figure lenore = addPerson(setUp, "Lenore", kLenore, {-3, 0, -2});
    makePersonTappable(lenore, kLenore);
    // The parts go on the body and the scripts on the root. The scribble moves only the body, so
    // the root keeps the pencil's place on the page.
    Figure pencil = addFigureRoot(setUp, "Pencil", {2, 0, -2});
    addPart(pencil.body, "Wood", PrimitiveType::Cylinder, Color::fromBytes(253, 203, 110), {0, 3.4f, 0},
            {0.9f, 5, 0.9f});
    addPart(pencil.body, "Tip", PrimitiveType::Sphere, Color::fromBytes(225, 177, 120), {0, 0.7f, 0},
            {0.7f, 1.2f, 0.7f});
    addPart(pencil.body, "Lead", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {0, 0.16f, 0},
            {0.24f, 0.3f, 0.24f});
    addPart(pencil.body, "Eraser", PrimitiveType::Cylinder, Color::fromBytes(253, 121, 168), {0, 6.2f, 0},
            {0.9f, 0.6f, 0.9f});
    makeTappable(pencil, {1.4f, 6.6f, 1.4f});
    auto& pencilScript = pencil.root.addComponent<B06_Pencil>();
    auto& stroke = pencil.root.addComponent<B06_Pencil_Click>();
    // The stroke component receives the animation events and reaches the pencil's main script
    // through this pointer, so it must be set before a Draw clip can run.
    stroke.PencilScript = &pencilScript;
    auto& lenoreScript = lenore.root.addComponent<B06_Lenore>();

    // A scribble across the page, during which the pencil takes no new taps.
    const Motion scribble{
        1.6f,
        {{kBody,
          engine::TrackProperty::LocalPosition,
          {{0, {}, {}},
           {0.3f, {-1.2f, 0, 1}, {}},
           {0.6f, {0.6f, 0, 1.6f}, {}},
           {0.9f, {-0.8f, 0, 2.4f}, {}},
           {1.2f, {0.8f, 0, 2}, {}},
           {1.6f, {}, {}}}},
         {kBody,
          engine::TrackProperty::LocalEulerAngles,
          {{0, {}, {}}, {0.4f, {20, 0, 10}, {}}, {1.2f, {20, 0, -10}, {}}, {1.6f, {}, {}}}}}};
    // Both animators know both triggers, so one tap can set both figures going: ClickPencil draws
    // while Lenore watches, ClickLenore makes her hop while the pencil spins. Only Draw carries
    // the PencilOff and PencilOn events, at about 0.02 s and 1.57 s of its 1.6 s; a new clip that
    // should hold off taps needs its own pair.
    engine::Animator& pencilAnimator =
        addTriggerAnimator(pencil, kIdleState, sway(2, 3),
                           {{"ClickPencil",
                             "Draw",
                             scribble,
                             {callAt(0.01f, stroke, &B06_Pencil_Click::PencilOff),
                              callAt(0.98f, stroke, &B06_Pencil_Click::PencilOn)}},
                            {"ClickLenore", "Spin", turn(0.9f, 1), {}}});
    engine::Animator& lenoreAnimator = addTriggerAnimator(
        lenore, kIdleState, sway(2, 2.8f),
        {{"ClickPencil", "Watch", wiggle(8, 1.2f), {}}, {"ClickLenore", "Hop", hop(1, 0.8f), {}}});
    // Each of the two scripts gets both animators, which is why this wiring waits until both
    // exist.
    pencilScript.Lenore = &lenoreAnimator;
    pencilScript.Pencil = &pencilAnimator;
    lenoreScript.Lenore = &lenoreAnimator;
    lenoreScript.Pencil = &pencilAnimator;
    // These sounds answer the tap directly and are not events of the clips, so changing the
    // animations does not move or silence them.
    soundOnTap(pencil, TapSound::Squeak, 0.6f);
    soundOnTap(lenore, TapSound::Chime, 0.6f);
    addCloud(setUp, "Cloud", {-5, 7, 10});

    auto& sound = setUp.addComponent<engine::AudioSource>();
    // Keeps the source quiet when the page appears; it sounds once something plays it.
    sound.playOnAwake = false;
    playThroughSoundEffects(sound);
    // The prompt is a child of the page scene and not of SetUp, since an object under a
    // switched-off parent cannot show. This way it can stand alone while the rest is hidden.
    engine::SceneObject& pointCam = addPointCameraPrompt(page.scene);

    // The action is wired last because it needs the pencil script, the prompt, SetUp and the
    // sound, all made above. It sits on the page behaviour's own object, not inside SetUp.
    auto& action = page.behaviour.object().addComponent<B06_Action>();
    action.pencilSC = &pencilScript;
    action.PointCam = &pointCam;
    action.SetUp = &setUp;
    action.sound = &sound;
}

void buildWexleyBiopic(engine::SceneObject& pageScene) {
    Figure wexley = addPerson(pageScene, "Wexley", kWexley, {-2, 0, -1});
    makePersonTappable(wexley, kWexley);
    // The boomerang hangs from Wexley's body and so sways with him at rest. Its flight keys are
    // offsets from this spot by his hand, which is why a position of zero brings it back.
    Figure boomerang = addFigureRoot(wexley.body, "Boomerang", {1.1f, 2.2f, -0.4f});
    const Color wood = Color::fromBytes(225, 112, 85);
    // Each arm is 0.8 long and centred 0.24 along both axes, so turned by 45 degrees it reaches
    // from just behind the origin to about (0.52, 0.52), or (0.52, -0.52) for the other. They meet
    // at the pivot, and the boomerang spins about its elbow.
    addPart(boomerang.body, "ArmA", PrimitiveType::Box, wood, {0.24f, 0.24f, 0}, {0.8f, 0.2f, 0.08f},
            {0, 0, 45});
    addPart(boomerang.body, "ArmB", PrimitiveType::Box, wood, {0.24f, -0.24f, 0}, {0.8f, 0.2f, 0.08f},
            {0, 0, -45});
    // Wexley throws; the boomerang sails out in a loop, spinning, and comes back to his hand.
    const Motion flight{
        2.4f,
        {{kBody,
          engine::TrackProperty::LocalPosition,
          {{0, {}, {}}, {0.6f, {4, 2, 3}, {}}, {1.2f, {7, 3, 8}, {}}, {1.8f, {2, 2, 6}, {}}, {2.4f, {}, {}}}},
         {kBody,
          engine::TrackProperty::LocalEulerAngles,
          {{0, {}, {}},
           {0.6f, {90, 0, 270}, {}},
           {1.2f, {90, 0, 540}, {}},
           {1.8f, {90, 0, 810}, {}},
           {2.4f, {0, 0, 1080}, {}}}}}};
    auto& throwSound = addSound(boomerang.root, TapSound::Whistle, 0.6f);
    // Wexley's throw and the boomerang's flight are clips on separate animators under the same
    // trigger name. His wiggle takes 0.8 s and the flight 2.4 s, so he is idling again before it
    // returns.
    addTriggerAnimator(wexley, kIdleState, sway(2, 2.6f), {{kClickTrigger, "Throw", wiggle(12, 0.8f), {}}});
    auto& controller = wexley.root.addComponent<BiopicWexleyController>();
    // The flight's z angle is keyed as a running total, 0, 270, 540, 810 and 1080, so the spin
    // keeps one direction. 1080 is three whole turns, so the boomerang ends facing as it began and
    // drops into the still idle without a jump. The whistle starts 0.12 s in.
    controller.boomerang = &addTriggerAnimator(
        boomerang, kIdleState, still(),
        {{kClickTrigger, "Fly", flight, {callAt(0.05f, throwSound, &engine::AudioSource::play)}}});
    addTree(pageScene, "Tree", {6.4f, 0, 2});
    addCloud(pageScene, "Cloud", {-5, 6, 11});
    addCloud(pageScene, "CloudSmall", {3, 6.8f, 12});
}

void buildPaperBird(engine::SceneObject& pageScene) {
    // The page's floor and the branch hold the bird up when it sinks back.
    engine::SceneObject& ground = pageScene.createChild("Ground").createChild("Floor");
    // The box is 1 unit thick and centred half a unit down, which puts its upper face exactly at
    // the page's level, y 0.
    ground.transform().setLocalPosition({0, -0.5f, 0});
    ground.setLayer(engine::Layers::IgnoreRaycast);  // taps go through
    ground.addComponent<engine::BoxCollider>().setSize({20, 1, 28});
    engine::SceneObject& branch = pageScene.createChild("Branch");
    branch.transform().setLocalPosition({0, 2, 2});
    addPart(branch, "Wood", PrimitiveType::Cylinder, kBark, {}, {0.4f, 6, 0.4f}, {0, 0, 90});
    addPart(branch, "Leaf", PrimitiveType::Sphere, kLeaf, {4.4f, 0.3f, 0}, {1, 0.2f, 0.6f});
    addPart(branch, "LeafLeft", PrimitiveType::Sphere, kLeaf, {-3.6f, 0.3f, 0}, {1, 0.2f, 0.6f}, {0, 40, 0});
    // The bird's perch: taps go through to the bird.
    engine::SceneObject& perch = branch.createChild("Perch");
    perch.setLayer(engine::Layers::IgnoreRaycast);
    perch.addComponent<engine::BoxCollider>().setSize({12, 0.4f, 0.6f});

    // The bird has two levels: this object carries the rigidbody, the collider and the rise
    // script, while the model under it carries the animator. Physics can move the whole bird while
    // the clips move its wings, without both writing the same transform.
    engine::SceneObject& bird = pageScene.createChild("CardBird");
    // Same z as the branch, and a little above the top of the perch's box, which is at 2 + 0.2 =
    // 2.2.
    bird.transform().setLocalPosition({0, 2.25f, 2});
    bird.transform().setLocalScale(Vec3::one() * 1.8f);
    Figure model = addFigureRoot(bird, "Model", {});
    const Color paper = Color::fromBytes(116, 185, 255);
    const Color wing = Color::fromBytes(9, 132, 227);
    addPart(model.body, "Body", PrimitiveType::Box, paper, {0, 0.6f, 0}, {1.4f, 0.7f, 0.6f}, {0, 0, 10});
    addPart(model.body, "Beak", PrimitiveType::Box, Color::fromBytes(253, 203, 110), {0.9f, 0.8f, 0},
            {0.4f, 0.16f, 0.16f}, {0, 0, -10});
    addPart(model.body, "Eye", PrimitiveType::Sphere, Color::black(), {0.6f, 0.9f, -0.32f},
            {0.12f, 0.12f, 0.12f});
    // The wings' names and angles are the ones flap relies on. From 20 degrees the idle lifts them
    // to 32, and Fly lifts them to 90.
    addPart(model.body, "WingLeft", PrimitiveType::Box, wing, {0, 1, 0.6f}, {1, 0.08f, 1.2f}, {20, 0, 0});
    addPart(model.body, "WingRight", PrimitiveType::Box, wing, {0, 1, -0.6f}, {1, 0.08f, 1.2f}, {-20, 0, 0});
    // The idle state takes its name from the rise script's own constant, unlike the other figures,
    // so that script and animator agree on it.
    addTriggerAnimator(model, CardBirdRiseScript::kIdleState, flap(12, 1.6f, 1),
                       {{"Fly", "Fly", flap(70, 0.9f, 3), {}}});
    auto& body = bird.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    // With rotation, x and z frozen, up and down is the only movement left, so the bird comes down
    // over its perch however it was lifted.
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                        engine::RigidbodyConstraints::FreezePositionX |
                        engine::RigidbodyConstraints::FreezePositionZ);
    auto& collider = bird.addComponent<engine::BoxCollider>();
    collider.setSize({1.6f, 1, 1});
    collider.setCenter({0, 0.6f, 0});
    bird.addComponent<CardBirdRiseScript>();
    // The figure is put together by hand so that its root is the object with the collider, not the
    // model that addFigureRoot returned.
    soundOnTap(Figure{bird, model.root}, TapSound::Whistle, 0.5f);
    addCloud(pageScene, "Cloud", {6, 6.4f, 10});
    addCloud(pageScene, "CloudLow", {-6, 5, 3});
}

void buildChameleon(engine::SceneObject& pageScene) {
    engine::SceneObject& branch = pageScene.createChild("Branch");
    branch.transform().setLocalPosition({0, 1.6f, 0});
    addPart(branch, "Wood", PrimitiveType::Cylinder, kBark, {}, {0.6f, 8, 0.6f}, {0, 0, 90});
    Figure chameleon = addFigureRoot(pageScene, "Chameleon", {0, 1.9f, 0});
    chameleon.root.transform().setLocalScale(Vec3::one() * 2);
    // The coat changes; the crest, feet and the curl of the tail keep their deep green.
    const Color deep = Color::fromBytes(0, 120, 90);
    // The reference is kept because the colour script needs this part's renderer. The coat starts
    // in the same deep green as the rest until the script gives it a paint.
    engine::SceneObject& coat = addPart(chameleon.body, "Coat", PrimitiveType::Capsule, deep, {0.2f, 0.7f, 0},
                                        {1.2f, 3.2f, 1.1f}, {0, 0, 90});
    addPart(chameleon.body, "Head", PrimitiveType::Sphere, deep, {1.9f, 0.9f, 0}, {1, 0.9f, 0.9f});
    addPart(chameleon.body, "Crest", PrimitiveType::Box, deep, {1.7f, 1.36f, 0}, {0.6f, 0.24f, 0.2f},
            {0, 0, 20});
    addPart(chameleon.body, "Eye", PrimitiveType::Sphere, Color::white(), {2.1f, 1.06f, -0.4f},
            {0.36f, 0.36f, 0.26f});
    addPart(chameleon.body, "Pupil", PrimitiveType::Sphere, Color::black(), {2.14f, 1.06f, -0.54f},
            {0.16f, 0.16f, 0.1f});
    // Each ball is set further back and lower and is smaller: the first at (-1.6, 0.5) is 0.56
    // wide, the fourth at (-2.5, -0.1) is 0.32. The width would reach zero at i = 7, which limits
    // how far the tail can be lengthened this way.
    for (int i = 0; i < 4; ++i)
        addPart(chameleon.body, "Tail" + std::to_string(i), PrimitiveType::Sphere, deep,
                {-1.6f - 0.3f * float(i), 0.5f - 0.2f * float(i), 0},
                Vec3::one() * (0.56f - 0.08f * float(i)));
    // Leg0 stands at x -0.5 and Leg1 at 0.8, both on the side where the eye is.
    for (int i = 0; i < 2; ++i)
        addPart(chameleon.body, "Leg" + std::to_string(i), PrimitiveType::Capsule, deep,
                {i ? 0.8f : -0.5f, 0.1f, -0.3f}, {0.24f, 0.6f, 0.24f});
    auto& colours = chameleon.root.addComponent<S49_TempTest>();
    // Only the coat's renderer goes to the script, so the head, legs and tail are not among what
    // it can repaint.
    colours.rend = coat.getComponent<engine::MeshRenderer>();
    const auto paintsOfRun =
        paints("ChameleonCoat", {Color::fromBytes(46, 204, 113), Color::fromBytes(255, 118, 117),
                                 Color::fromBytes(116, 185, 255), Color::fromBytes(253, 203, 110),
                                 Color::fromBytes(162, 155, 254)});
    // The shorter of the two lists ends the loop, so neither is read past its end. Paints go in by
    // position, so the order of the colours above is the order of the script's slots.
    for (std::size_t i = 0; i < colours.materialLR.size() && i < paintsOfRun.size(); ++i)
        colours.materialLR[i] = paintsOfRun[i];
    makeTappable(chameleon, {4.4f, 1.6f, 1.2f});
    soundOnTap(chameleon, TapSound::Boing, 0.6f);
    animateOnTap(chameleon, bob(0.08f, 2), squash(0.2f, 0.5f));
    // The fly belongs to the page and not to the chameleon, so it keeps its place while the
    // chameleon bobs and squashes.
    addPart(pageScene, "Fly", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {5, 3, -1},
            {0.24f, 0.2f, 0.24f});
}

}  // namespace content::pages
