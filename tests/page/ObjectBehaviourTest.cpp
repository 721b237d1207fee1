/*
 * Checks the small page scripts that show, hide, copy, destroy or restyle objects after a tap, a
 * call, a delay or the showing of the page. Most tests build their objects under the hidden page,
 * fill the script's fields and then show the page, which starts the script. They go on with taps,
 * direct calls or counted frames and read active flags, Refs or the journal of enablings. Hiding
 * and showing the page again tells which state a script resets and which it keeps.
 */
#include <algorithm>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "page/ButtonDisable.h"
#include "page/DestroyAfter.h"
#include "page/DestroyWithDelay.h"
#include "page/DisableObject.h"
#include "page/DisableSelfScript.h"
#include "page/SceneEnableObjectArrayWithDelay.h"
#include "page/SceneEnableObjectOnClick.h"
#include "page/SceneInstantiateObjectOnClick.h"
#include "page/SceneInstatiateObjectOnEvent.h"
#include "page/SceneMaterialSwapScript.h"
#include "page/SceneObjectEnableDisableScript.h"
#include "page/SceneOffsetAnimationScript.h"
#include "page/SceneParticleEnableAndDisableScript.h"
#include "page/SceneParticleEnableScript.h"
#include "page/SetActiveOnMouseDownScript.h"
#include "page/TimedSetInactive.h"
#include "tests/page/PageFixture.h"

using engine::SceneObject;

namespace {

class ObjectBehaviourTest : public PageFixture {
protected:
    // The EnableJournal components keep a reference to this vector, so a test empties it with
    // clear() and goes on reading the same one.
    std::vector<std::string> journal;

    // The children are active in themselves but sit on the page, so while it is hidden making them
    // writes nothing to the journal.
    RefList<SceneObject> journaledChildren(int count, const std::string& prefix = "Item") {
        RefList<SceneObject> out;
        for (int i = 0; i < count; ++i) {
            SceneObject& o = child(prefix + std::to_string(i));
            o.addComponent<EnableJournal>(journal);
            out.emplace_back(o);
        }
        return out;
    }
    // Reads activeSelf, which does not depend on the page, so the count also means something while
    // the page is hidden.
    static int countShown(const RefList<SceneObject>& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& o) { return o->activeSelf(); }));
    }
};

TEST_F(ObjectBehaviourTest, FiveObjectsPopInWithinPointEightSecondsInANewOrderEachShow) {
    auto& popIn = child("PopIn").addComponent<SceneEnableObjectArrayWithDelay>();
    popIn.Objects = journaledChildren(5);
    // 0.2 s is 7 frames, so after the first object the others follow at frames 7, 14, 21 and 28.
    // Frame 27 therefore still shows four.
    popIn.timeBetweenTriggers = 0.2f;
    // A copy to compare with later: the script has to shuffle something other than its own Objects
    // list.
    const RefList<SceneObject> designerOrder = popIn.Objects;

    std::vector<std::vector<std::string>> orders;
    for (int show = 0; show < 4; ++show) {
        // Each round must journal its own five enablings alone, or the permutation check below
        // would see those of earlier shows.
        journal.clear();
        showPage();
        EXPECT_EQ(countShown(popIn.Objects), 1) << "the first pops in as the page is shown";
        frames(27);
        EXPECT_EQ(countShown(popIn.Objects), 4);
        frames(1);  // 28 frames = 0.8 s
        EXPECT_EQ(countShown(popIn.Objects), 5);
        orders.push_back(journal);
        EXPECT_TRUE(std::is_permutation(journal.begin(), journal.end(),
                                        std::vector<std::string>{"Item0", "Item1", "Item2", "Item3", "Item4"}.begin()));
        EXPECT_TRUE(popIn.Objects == designerOrder);
        hidePage();
    }
    // Five objects have 120 orders, so one later show may repeat the first by chance. It is enough
    // that one of the three differs.
    EXPECT_TRUE(std::any_of(orders.begin() + 1, orders.end(), [&](const auto& o) { return o != orders[0]; }));
}

TEST_F(ObjectBehaviourTest, HidingThePageStopsAPopInHalfwayAndTheNextShowStartsOver) {
    auto& popIn = child("PopIn").addComponent<SceneEnableObjectArrayWithDelay>();
    popIn.Objects = journaledChildren(5);
    popIn.timeBetweenTriggers = 0.2f;
    showPage();
    // Objects appear at frames 0, 7 and 14, which makes three by frame 15. The fourth was due at
    // 21 and must not come while the page is hidden.
    frames(15);
    EXPECT_EQ(countShown(popIn.Objects), 3);
    hidePage();
    frames(kFps);
    EXPECT_EQ(countShown(popIn.Objects), 3);
    showPage();
    EXPECT_EQ(countShown(popIn.Objects), 1);
    frames(28);
    EXPECT_EQ(countShown(popIn.Objects), 5);
}

TEST_F(ObjectBehaviourTest, EnableOnClickModes) {
    struct Case {
        const char* name;
        bool toggleOnOff, onlyDisableOnClick, startObjectDisabled;
        std::vector<bool> shownAfterEachTap;
    };
    // The last column lists whether the objects show after each tap in turn. A second tap in the
    // "show" and "only disable" rows proves that repeating them changes nothing. In the last row
    // both flags are set, and the first tap shows the objects, which "only disable" alone would
    // not do.
    const std::vector<Case> cases = {
        {"show", false, false, true, {true, true}},
        {"only disable", false, true, false, {false, false}},
        {"toggle", true, false, true, {true, false, true}},
        {"toggle wins over only disable", true, true, true, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& button = child(std::string("Button ") + c.name);
        auto& onClick = button.addComponent<SceneEnableObjectOnClick>();
        onClick.toggleOnOff = c.toggleOnOff;
        onClick.onlyDisableOnClick = c.onlyDisableOnClick;
        onClick.startObjectDisabled = c.startObjectDisabled;
        // The case name goes into the children's names, since the buttons and objects of earlier
        // cases remain on the page.
        onClick.Objects = journaledChildren(2, c.name);
        showPage();
        EXPECT_EQ(countShown(onClick.Objects), c.startObjectDisabled ? 0 : 2);
        for (bool shown : c.shownAfterEachTap) {
            tap(button);
            EXPECT_EQ(countShown(onClick.Objects), shown ? 2 : 0);
            EXPECT_EQ(onClick.objectEnabled, shown);
        }
        hidePage();
    }
}

TEST_F(ObjectBehaviourTest, EnableOnClickToggleRemembersItsStateAcrossAPageHide) {
    SceneObject& button = child("Button");
    auto& onClick = button.addComponent<SceneEnableObjectOnClick>();
    onClick.toggleOnOff = true;
    onClick.Objects = journaledChildren(2);
    showPage();
    tap(button);
    EXPECT_EQ(countShown(onClick.Objects), 2);
    hidePage();
    showPage();
    EXPECT_EQ(countShown(onClick.Objects), 0) << "start hidden again";
    // The flag and the objects now disagree: the flag still says shown, while the showing of the
    // page hid them. The next tap flips the flag to false and so changes nothing to be seen, and
    // the one after it shows them.
    EXPECT_TRUE(onClick.objectEnabled);
    tap(button);
    EXPECT_EQ(countShown(onClick.Objects), 0) << "the first tap hides what was shown when the page was left";
    tap(button);
    EXPECT_EQ(countShown(onClick.Objects), 2);
}

TEST_F(ObjectBehaviourTest, EnableOnClickWithAnEmptyListKeepsItsState) {
    SceneObject& button = child("Button");
    auto& onClick = button.addComponent<SceneEnableObjectOnClick>();
    onClick.toggleOnOff = true;
    showPage();
    tap(button);
    tap(button);
    EXPECT_FALSE(onClick.objectEnabled);
}

TEST_F(ObjectBehaviourTest, CopiesWithAndWithoutAsChildAcrossAPageHide) {
    // The template carries an offset of its own, (0, 1, 0), so the two ways of placing a copy give
    // different positions.
    const engine::Prefab confetti{"Confetti", [](SceneObject& root) {
                                      root.transform().setLocalPosition({0, 1, 0});
                                      root.createChild("Burst");
                                  }};
    SceneObject& spawner = child("Spawner");
    spawner.transform().setPosition({5, 0, 2});
    auto& onTap = spawner.addComponent<SceneInstantiateObjectOnClick>();
    onTap.objects = {confetti};
    onTap.AsChild = true;
    // AsChild keeps its default here, which puts the copies at the top of the scene. The prefab is
    // listed twice, so one call makes two.
    auto& onEvent = spawner.addComponent<SceneInstatiateObjectOnEvent>();
    onEvent.objects = {confetti, confetti};
    showPage();

    tap(spawner);
    tap(spawner);
    ASSERT_EQ(spawner.childCount(), 2u) << "every tap makes new copies";
    SceneObject& asChild = spawner.child(0);
    // The spawner's (5, 0, 2) plus the template's (0, 1, 0) gives (5, 1, 2). The copies at the top
    // of the scene lose that offset and land on (5, 0, 2).
    EXPECT_EQ(asChild.transform().position(), (engine::Vec3{5, 1, 2})) << "keeps the template's local placement";
    EXPECT_NE(asChild.find("Burst"), nullptr);

    onEvent.Instatiate();
    std::vector<SceneObject*> roots;
    for (SceneObject* r : scene.roots())
        if (r->name() == "Confetti") roots.push_back(r);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->transform().position(), (engine::Vec3{5, 0, 2})) << "at the spawner's world position";

    hidePage();
    EXPECT_FALSE(asChild.activeInHierarchy());
    EXPECT_TRUE(roots[0]->activeInHierarchy()) << "a copy at the top of the scene stays";
}

TEST_F(ObjectBehaviourTest, ObjectEnableDisableScriptFollowsThePage) {
    struct Case {
        bool inactiveOnEnable, inactiveOnDisable;
        bool shownWithPage, shownAfterHide;
    };
    // The four combinations of the two flags. For {true, false} the target is hidden with the
    // page's showing, brought back by EnableObject and left alone by the hide, so it ends up
    // shown.
    const std::vector<Case> cases = {
        {true, true, false, false}, {false, true, true, false}, {false, false, true, true}, {true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inactiveOnEnable << c.inactiveOnDisable);
        SceneObject& target = scene.createObject("Target");  // outside the page, so hiding it shows the effect
        auto& script = child("Script").addComponent<SceneObjectEnableDisableScript>();
        script.Object = target;
        script.InactiveOnEnable = c.inactiveOnEnable;
        script.InactiveOnDisable = c.inactiveOnDisable;
        showPage();
        EXPECT_EQ(target.activeSelf(), c.shownWithPage);
        // Puts the target in a known state, so the check after hidePage() shows the effect of the
        // hide alone.
        script.EnableObject();
        EXPECT_TRUE(target.activeSelf());
        hidePage();
        EXPECT_EQ(target.activeSelf(), c.shownAfterHide);
        showPage();
        script.DisableObject();
        EXPECT_FALSE(target.activeSelf());
        hidePage();
        // Without this the next case's showPage() would also run this script. The step gives the
        // engine a frame to finish the removal.
        engine.destroy(script.object());
        player.step();
    }
}

TEST_F(ObjectBehaviourTest, EnableParticlesLeavesAShowingEffectAloneWhileEnableParticlesTwoRestartsIt) {
    auto& script = child("Effects").addComponent<SceneParticleEnableScript>();
    script.particles = journaledChildren(2, "One");
    script.particlesTwo = journaledChildren(2, "Two");
    showPage();
    EXPECT_EQ(countShown(script.particles) + countShown(script.particlesTwo), 0);
    journal.clear();

    for (int i = 0; i < 3; ++i) script.EnableParticles();
    // The calls show entry 0, then entry 1, and the index wraps back to 0. The third call leaves
    // entry 0 as it is and writes no line, yet the index moves on to 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"One0", "One1"})) << "the third call finds entry 0 showing";
    EXPECT_EQ(script.index, 1);

    journal.clear();
    for (int i = 0; i < 3; ++i) script.EnableParticlesTwo();
    // Here the third call turns entry 0 off and on again, and that is what adds the second "Two0"
    // to the journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"Two0", "Two1", "Two0"}));
    EXPECT_EQ(countShown(script.particlesTwo), 2);

    hidePage();
    showPage();
    EXPECT_EQ(script.index, 0);
    EXPECT_EQ(script.indexTwo, 0);
    EXPECT_EQ(countShown(script.particles) + countShown(script.particlesTwo), 0);
}

TEST_F(ObjectBehaviourTest, ParticleListsThatAreEmptyDoNothing) {
    auto& script = child("Effects").addComponent<SceneParticleEnableScript>();
    showPage();
    script.EnableParticles();
    script.EnableParticlesTwo();
    EXPECT_EQ(script.index, 0);
    EXPECT_EQ(script.indexTwo, 0);
}

TEST_F(ObjectBehaviourTest, SetActiveOnMouseDownShowsItsThing) {
    SceneObject& thing = child("Thing");
    thing.setActive(false);
    SceneObject& button = child("Button");
    button.addComponent<SetActiveOnMouseDownScript>().thing = thing;
    showPage();
    tap(button);
    EXPECT_TRUE(thing.activeSelf());
}

TEST_F(ObjectBehaviourTest, TimedSetInactiveWaitsFromEachEnablingAndNotWhileHidden) {
    SceneObject& splat = child("Splat");
    splat.addComponent<TimedSetInactive>().SecondsDelay = 1;
    showPage();
    // Had these 20 frames counted towards the second showing, the splat would be gone after 15
    // more instead of the full 35.
    frames(20);
    hidePage();  // the wait ends with the page
    frames(2 * kFps);
    showPage();
    frames(kFps - 1);
    EXPECT_TRUE(splat.activeSelf()) << "a new full wait from this showing";
    frames(1);
    EXPECT_FALSE(splat.activeSelf());
}

TEST_F(ObjectBehaviourTest, TimedSetInactiveWaitsInGameTime) {
    SceneObject& splat = child("Splat");
    // SecondsDelay keeps its default, which the frame counts below show to be one second.
    splat.addComponent<TimedSetInactive>();
    showPage();
    engine.time().setTimeScale(0);
    // With the time scale at 0 these three seconds add no game time. Afterwards the whole wait of
    // 35 frames is still to come.
    player.runSeconds(3);
    EXPECT_TRUE(splat.activeSelf());
    engine.time().setTimeScale(1);
    frames(kFps - 1);
    EXPECT_TRUE(splat.activeSelf());
    frames(1);
    EXPECT_FALSE(splat.activeSelf());
}

TEST_F(ObjectBehaviourTest, DestroyAfterRemovesItsObjectOneSecondAfterShowing) {
    // Refs are used because they turn empty on destruction, which a plain reference could not
    // show.
    engine::Ref<SceneObject> burst = child("Burst");
    burst->addComponent<DestroyAfter>();
    engine::Ref<SceneObject> early = child("Early");
    early->addComponent<DestroyAfter>();
    showPage();
    frames(20);
    early->setActive(false);
    // This brings the total to 34 frames, one short of the second, so the next single frame is the
    // one that removes the burst.
    frames(kFps - 21);
    EXPECT_TRUE(burst);
    frames(1);
    EXPECT_FALSE(burst);
    EXPECT_TRUE(early) << "hidden before its time: it waits for its next showing";
    early->setActive(true);
    frames(kFps - 1);
    EXPECT_TRUE(early);
    frames(1);
    EXPECT_FALSE(early);
}

TEST_F(ObjectBehaviourTest, DestroyWithDelayRemovesItsObjectAfterTheDelay) {
    engine::Ref<SceneObject> favour = child("Favour");
    // Half a second is 17.5 frames, so the object survives frame 17 (0.49 s) and goes at frame 18
    // (0.51 s).
    favour->addComponent<DestroyWithDelay>().delay = 0.5f;
    showPage();
    favour->getComponent<DestroyWithDelay>()->CallDestroy();
    frames(17);  // 0.49 s
    EXPECT_TRUE(favour);
    frames(1);
    EXPECT_FALSE(favour);
}

TEST_F(ObjectBehaviourTest, SelfHidingCallsHideOnlyTheirOwnObject) {
    // Three scripts with the same effect under different names. Each entry adds its script and
    // calls it at once, so the object is hidden before the lambda returns.
    const std::vector<std::function<void(SceneObject&)>> hiders = {
        [](SceneObject& o) { o.addComponent<DisableObject>().Disable(); },
        [](SceneObject& o) { o.addComponent<DisableSelfScript>().DisableSelf(); },
        [](SceneObject& o) { o.addComponent<ButtonDisable>().DisableSelf(); },
    };
    showPage();
    for (const auto& hide : hiders) {
        SceneObject& o = child("Self");
        hide(o);
        EXPECT_FALSE(o.activeSelf());
        EXPECT_TRUE(page.activeSelf());
    }
}

TEST_F(ObjectBehaviourTest, MaterialsCycleFromTheFirstOnEachShowing) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const char* name : {"Red", "Green", "Blue"}) {
        materials.push_back(std::make_shared<engine::Material>());
        materials.back()->name = name;
    }
    SceneObject& body = child("Body");
    auto& swap = body.addComponent<SceneMaterialSwapScript>();
    swap.objectMeshRender = {body.addComponent<engine::SkinnedMeshRenderer>(),
                             child("Hat").addComponent<engine::SkinnedMeshRenderer>()};
    swap.materialArray = materials;
    // Checks on each reading that both renderers wear the same material, then names it. It copes
    // with a renderer that has none yet.
    auto shown = [&] {
        const auto first = swap.objectMeshRender[0]->sharedMaterial();
        EXPECT_EQ(swap.objectMeshRender[1]->sharedMaterial(), first);
        return first ? first->name : std::string("none");
    };
    showPage();
    EXPECT_EQ(shown(), "Red");
    // The index points at the next material to put on, not at the one being worn.
    EXPECT_EQ(swap.index, 1);
    tap(body);
    EXPECT_EQ(shown(), "Red") << "taps swap only with SwapOnClick";
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        swap.SwapMaterial();
        seen.push_back(shown());
    }
    swap.SwapOnClick = true;
    tap(body);
    seen.push_back(shown());
    // Three direct calls go on from Green and wrap to Red, then the tap gives Green once more. The
    // next showing starts again at Red instead of going on to Blue.
    EXPECT_EQ(seen, (std::vector<std::string>{"Green", "Blue", "Red", "Green"}));
    hidePage();
    showPage();
    EXPECT_EQ(shown(), "Red");
    EXPECT_EQ(swap.index, 1);
}

TEST_F(ObjectBehaviourTest, MaterialSwapWithTooFewMaterialsStaysInsideItsList) {
    auto& swap = child("Body").addComponent<SceneMaterialSwapScript>();
    swap.objectMeshRender = {swap.object().addComponent<engine::SkinnedMeshRenderer>()};
    // With an empty list both the showing and the call must leave without reading an entry. With
    // one material the index wraps straight back to 0.
    showPage();  // no materials at all
    swap.SwapMaterial();
    swap.materialArray = {std::make_shared<engine::Material>()};
    swap.SwapMaterial();
    EXPECT_EQ(swap.objectMeshRender[0]->sharedMaterial(), swap.materialArray[0]);
    EXPECT_EQ(swap.index, 0);
}

TEST_F(ObjectBehaviourTest, OffsetAnimationStartsTheStatePartWay) {
    engine::AnimatorController controller;
    // "Idle" comes first and "Sway" is two seconds long, so an offset of 0.25 starts it half a
    // second in.
    controller.states = {{"Idle", 1, true}, {"Sway", 2, true}};
    auto& animator = child("Flower").addComponent<engine::Animator>(std::make_shared<const engine::AnimatorController>(controller));
    auto& offset = child("Offset").addComponent<SceneOffsetAnimationScript>();
    offset.animatorUsed = animator;
    offset.animationString = "Sway";
    offset.percentage = 0.25f;
    for (int show = 0; show < 2; ++show) {
        showPage();
        const auto state = animator.getCurrentAnimatorStateInfo();
        EXPECT_EQ(state.name, "Sway");
        EXPECT_FLOAT_EQ(state.normalizedTime, 0.25f);
        // Moves the animation on by a second, so the second round shows that the offset is applied
        // again and not just left over.
        frames(kFps);
        hidePage();
    }
}

TEST_F(ObjectBehaviourTest, ParticleEffectsShowAndPlayThenStopEmittingWhileTheirParticlesLiveOut) {
    auto& script = child("Effects").addComponent<SceneParticleEnableAndDisableScript>();
    SceneObject& sparkles = child("Sparkles");
    auto& system = sparkles.addComponent<engine::ParticleSystem>();
    // Keeps the system quiet until the script plays it, so isEmitting() can be credited to
    // EnableParticles.
    system.playOnAwake = false;
    system.rateOverTime = 50;
    script.particles = {sparkles};
    script.systems = {system};
    showPage();
    EXPECT_FALSE(sparkles.activeSelf());
    script.EnableParticles();
    EXPECT_TRUE(sparkles.activeSelf());
    EXPECT_TRUE(system.isEmitting());
    // At 50 particles a second, 10 frames emit about 14, enough for some to be alive after the
    // stop.
    frames(10);
    script.DisableParticles();
    EXPECT_FALSE(system.isEmitting());
    // The object has to stay active after the stop, since hiding it would take the particles still
    // in the air with it.
    EXPECT_TRUE(sparkles.activeSelf());
    frames(1);
    EXPECT_GT(system.particleCount(), 0u) << "emitted particles live out";
}

}  // namespace
