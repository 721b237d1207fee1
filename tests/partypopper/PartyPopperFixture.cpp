/*
 * Builds the party-favour page in code and supplies the helpers that drive it. The constructor
 * wires the controller, emitter, launchers, labels, windows and sounds together while the page is
 * hidden, so they wake with their fields set when a test shows it. Favours come from templates
 * shared by the launchers and launchFavour, and the waiting helpers step the player until enough
 * game time has passed.
 */
#include "tests/partypopper/PartyPopperFixture.h"

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/io/FileAccess.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Tags.h"
#include "partypopper/PieFlight.h"

namespace {

// Idle waits for a trigger, and either launch state plays for 0.3 seconds and falls back to Idle
// without a condition. The events sit at moment 0, so a launcher fires as soon as its state begins
// playing.
std::shared_ptr<const engine::AnimatorController> launcherController() {
    using engine::AnimatorConditionMode;
    engine::AnimatorController c;
    c.name = "Launcher";
    c.parameters = {{PieEmitter::kLaunchTrigger}, {PieEmitter::kExtraLaunchTrigger}};
    c.states = {{"Idle", 1, true},
                {"Launch", 0.3f, false, 1, {{0, LaunchPie::kLaunchEvent, {}}}},
                {"ExtraLaunch", 0.3f, false, 1, {{0, LaunchPie::kExtraLaunchEvent, {}}}}};
    c.defaultState = "Idle";
    c.transitions = {{"Idle", "Launch", {{AnimatorConditionMode::If, PieEmitter::kLaunchTrigger}}},
                     {"Idle", "ExtraLaunch", {{AnimatorConditionMode::If, PieEmitter::kExtraLaunchTrigger}}},
                     {"Launch", "Idle", {}, true, 1},
                     {"ExtraLaunch", "Idle", {}, true, 1}};
    return std::make_shared<const engine::AnimatorController>(std::move(c));
}

// An empty object with the particle tag is enough: burstNames finds bursts by tag and tells them
// apart by name.
engine::Prefab burst(const std::string& name) {
    return {name, [](engine::SceneObject& root) { root.setTag(std::string(engine::Tags::partyParticles)); }};
}

engine::Ref<engine::SceneObject> uiObject(engine::SceneObject& parent, const std::string& name) {
    return &parent.createChild(name);
}

}  // namespace

PartyPopperFixture::PartyPopperFixture(std::uint32_t seed)
    : player(seed),
      scene(player.createScene("Main")),
      hamburger(scene.createObject("HamburgerButton")),
      page(scene.createObject("Scene")) {
    // Set before the page can be shown, so that the controller loads and saves in the temporary
    // folder.
    engine.setPersistentDataPath(data.path());
    page.setActive(false);
    // The index is the favour type, and the list must be complete before the launchers take it
    // below.
    for (int type = 0; type < 7; ++type) templates.push_back(favourTemplate(type));

    engine::SceneObject& game = page.createChild("Game");
    game.setTag(std::string(engine::Tags::manager));
    manager = &game.addComponent<GameManagePie>();
    emitter = &game.addComponent<PieEmitter>();
    manager->PieEmitterScript = emitter;
    for (int i = 0; i < kLauncherCount; ++i) {
        engine::SceneObject& launcher = page.createChild("Launcher" + std::to_string(i));
        // Puts the launchers at x = -6, -2, 2 and 6.
        launcher.transform().setPosition({-6.f + 4.f * static_cast<float>(i), 0, -8});
        animators[i] = &launcher.addComponent<engine::Animator>(launcherController());
        launchers[i] = &launcher.addComponent<LaunchPie>();
        launchers[i]->pies = templates;
        launchers[i]->launcherScript = emitter;
        // The emitter's list keeps the order of animators, so launcher numbers mean the same in
        // the game and in fired().
        emitter->launcher.emplace_back(animators[i]);
    }

    engine::SceneObject& hud = page.createChild("Hud");
    manager->pointsDisplay = &hud.createChild("Points").addComponent<engine::Label>();
    manager->highScoreDisplay = &hud.createChild("Best").addComponent<engine::Label>();
    manager->life1 = uiObject(hud, "Life1");
    manager->life2 = uiObject(hud, "Life2");
    manager->life3 = uiObject(hud, "Life3");
    engine::SceneObject& banner = hud.createChild("Banner");
    banner.addComponent<engine::Label>();
    manager->readyGoText = &banner.addComponent<TranslatorScript>();
    manager->gameInitMenu = uiObject(page, "StartMenu");
    manager->pauseWindow = uiObject(page, "PauseWindow");
    engine::SceneObject& over = page.createChild("GameOverWindow");
    manager->gameOverWindow = &over;
    engine::SceneObject& heading = over.createChild("Heading");
    heading.addComponent<engine::Label>();
    manager->gameOverText = &heading.addComponent<TranslatorScript>();
    manager->gameOverScoreValue = &over.createChild("Score").addComponent<engine::Label>();
    manager->gameOverBestValue = &over.createChild("Best").addComponent<engine::Label>();
    // This button stands outside the page, so hiding the page does not hide it as well.
    manager->hamburgerButton = &hamburger;

    manager->sucessPopSound = &addSound("SuccessPop");
    manager->missedPopSound = &addSound("MissedPop");
    manager->hitBarnabySound = &addSound("HitBarnaby");
    manager->hitHeartSound = &addSound("HitHeart");
    manager->highScoreSound = &addSound("HighScore");
    manager->gameOverSound = &addSound("GameOverSound");
}

engine::AudioSource& PartyPopperFixture::addSound(const std::string& name) {
    auto& source = page.createChild(name).addComponent<engine::AudioSource>();
    // Showing the page must not start the sound, or isPlaying would tell nothing about the game.
    source.playOnAwake = false;
    source.clip = engine::AudioClip::silent(name, 5);
    return source;
}

engine::Prefab PartyPopperFixture::favourTemplate(int type) const {
    // The type is captured by value because the template is used long after this call has
    // returned.
    return {"Favour" + std::to_string(type), [type](engine::SceneObject& root) {
                const std::string_view tag = type == kHeartType     ? engine::Tags::life
                                             : type == kBarnabyType ? engine::Tags::barnaby
                                                                    : engine::Tags::pie;
                root.setTag(std::string(tag));
                root.addComponent<engine::SphereCollider>().setTrigger(true);
                root.addComponent<PieFlight>();
                auto& pie = root.addComponent<DestroyPie>();
                // Type 0 is worth 1 point and type 4 is worth 5. The heart and the barnaby get 6
                // and 7 by the same sum.
                pie.pointsToAdd = type + 1;
                pie.hitParticle = burst("Hit");
                pie.missedParticle = burst("Missed");
                pie.livesParticle = burst("Lives");
            }};
}

void PartyPopperFixture::showPage() {
    page.setActive(true);
    frames(1);
}

// No frame runs after Play is pressed, so a test sees the state at the very start of the banner.
void PartyPopperFixture::startGame() {
    showPage();
    manager->GameInitializer();
}

void PartyPopperFixture::runGameSeconds(double seconds) {
    // The small slack absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame. The wait can still overrun by part of a frame.
    const double end = engine.time().time() + seconds - 1e-6;
    // Game time stands still once the game is over or paused.
    while (engine.time().time() < end && engine.time().timeScale() > 0) frames(1);
}

engine::SceneObject& PartyPopperFixture::launchFavour(int type) {
    engine::SceneObject& favour = engine.instantiate(templates.at(type), &page);
    // The height of a launcher's shot, 0.225 above it, but at x = 0, between the launchers at -2
    // and 2. No frame runs here, so the favour can be tapped before it moves.
    favour.transform().setPosition({0, 0.225f, -8});
    return favour;
}

std::vector<std::string> PartyPopperFixture::burstNames() const {
    std::vector<std::string> names;
    for (const engine::SceneObject* o : tagged(engine::Tags::partyParticles))
        if (!o->destroyPending()) names.push_back(o->name());
    return names;
}

// Index 0 is life1, and the index must stay within 0 to 2. activeSelf reads the heart's own flag,
// which a hidden page does not change.
bool PartyPopperFixture::heartShown(int index) const {
    const engine::Ref<engine::SceneObject>* hearts[] = {&manager->life1, &manager->life2, &manager->life3};
    return (*hearts[index])->activeSelf();
}

std::string PartyPopperFixture::fileText() const {
    // The marker sets a missing file apart from an empty one.
    return engine::FileAccess::readAll(data.file(kSaveFile)).value_or("<none>");
}
