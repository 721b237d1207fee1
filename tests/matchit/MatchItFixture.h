/*
 * Builds a small playable tile-matching page on a headless player, so tests can drive it frame by
 * frame. MatchItPage assembles the objects while the page is inactive and wires the references
 * between them; show() activates the page and startGame() steps until taps count. The helpers that
 * look at tiles go through the manager's tile list, so they need the board that the first frame
 * after show() builds. Results are read from the manager, the display's labels and the record file
 * in a temporary folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SettingsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/LanguageHub.h"
#include "localization/TranslatorScript.h"
#include "matchit/CountDownUIScript.h"
#include "matchit/MatchItGameManager.h"
#include "matchit/MatchItNames.h"
#include "matchit/MatchItTile.h"
#include "matchit/MatchItUI.h"
#include "matchit/Stopwatch.h"
#include "tests/app/TempDataFolder.h"

// A tile that turns over at once: the triggers jump between a face-down and a face-up state.
inline std::shared_ptr<const engine::AnimatorController> tileController() {
    engine::AnimatorController controller;
    controller.parameters = {{matchit_names::kFlipUp}, {matchit_names::kFlipDown}};
    controller.states = {{"Down"}, {"Up"}};
    // Neither transition names Down or Up as its source; the trigger alone picks the target.
    controller.transitions = {{"", "Up", {{engine::AnimatorConditionMode::If, matchit_names::kFlipUp}}},
                              {"", "Down", {{engine::AnimatorConditionMode::If, matchit_names::kFlipDown}}}};
    return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

inline engine::Prefab tileTemplate() {
    // A prefab is a name plus a function that fills in the root object it is given, so each run
    // makes its own animator, materials and mesh child.
    return {"Tile", [](engine::SceneObject& root) {
                auto& animator = root.addComponent<engine::Animator>(tileController());
                animator.keepAnimatorStateOnDisable = true;
                auto& tile = root.addComponent<MatchItTile>();
                tile.tileAnim = &animator;
                tile.TwoMatsOnTile = true;
                // Gives each picture type a material named after its index, such as "Picture3" for
                // type 3, so no slot below kPictureCount is left empty.
                for (int type = 0; type < MatchItTile::kPictureCount; ++type)
                    tile.material[static_cast<std::size_t>(type)] =
                        std::make_shared<engine::Material>("Picture" + std::to_string(type));
                tile.backMaterial = std::make_shared<engine::Material>("Back");
                root.createChild("Mesh").addComponent<engine::SkinnedMeshRenderer>();
            }};
}

// One Divaz-Iz page in miniature: the language hub, the board with its tiles and sounds, and the
// display with its panels, stopwatch and countdown. The page scene starts hidden; show() shows it.
class MatchItPage {
public:
    explicit MatchItPage(int width = 3, int height = 3, int level = 0) {
        // The data path is set before any component is created, so nothing can load or save
        // outside the temporary folder.
        player.engine().setPersistentDataPath(data.path());
        // The settings are static and outlive a page; the tests compare English headings, so each
        // page sets the language again.
        SettingsManager::appSettings.language = "English";
        scene.createObject("LanguageHub").addComponent<LanguageHub>();
        hamburger = &scene.createObject("Hamburger");

        page = &scene.createObject("Scene");
        // Hidden before it gets children, so the components added below do not wake until show(),
        // when their references are complete.
        page->setActive(false);
        // The display comes before the board because it sets `ui`, which is handed to the manager
        // further down.
        buildDisplay(page->createChild("Display"));
        engine::SceneObject& boardObject = page->createChild("Board");
        boardObject.transform().setPosition({1, 0, 2});
        manager = &boardObject.addComponent<MatchItGameManager>();
        manager->hamburgerButton = hamburger;
        manager->gameSizeWidth = width;
        manager->gameSizeHeight = height;
        manager->currentLevel = level;
        manager->BoardAtYPos = 0.5f;
        manager->tilePrefab = tileTemplate();
        manager->matchItUI = ui;
        // Each entry pairs a child's name with the address of a manager field, and the loop writes
        // the new source through that address. With playOnAwake off, isPlaying() in a test means
        // that the game started the sound.
        for (auto [name, field] : {std::pair{"Barnaby", &manager->barnabySound},
                                   {"Won", &manager->gameWonSound},
                                   {"HighScore", &manager->highScoreSound},
                                   {"Match", &manager->matchFoundSound},
                                   {"Wrong", &manager->wrongMatchSound}}) {
            auto& source = boardObject.createChild(name).addComponent<engine::AudioSource>();
            source.playOnAwake = false;
            source.clip = engine::AudioClip::tone(name, 0.5, 440);
            *field = &source;
        }
        // One frame with the page still hidden lets the language hub run before the page's own
        // first frame.
        player.step();
    }

    // Also stores the stopwatch and countdown label for the tests. Only the top bar is switched
    // off here; the other panels are left active.
    void buildDisplay(engine::SceneObject& display) {
        ui = &display.addComponent<MatchItUI>();
        ui->preGame = &display.createChild("PreGame");
        engine::SceneObject& topBar = display.createChild("TopBar");
        ui->topBar = &topBar;
        // Switched off before the stopwatch is added, so showing the page does not wake the
        // stopwatch until the top bar is turned on.
        topBar.setActive(false);
        engine::SceneObject& time = topBar.createChild("Time");
        stopwatch = &time.addComponent<Stopwatch>();
        stopwatch->watchText = &time.addComponent<engine::Label>();
        ui->bestTimeDisplayText = &topBar.createChild("Best").addComponent<engine::Label>();
        ui->pauseUI = &display.createChild("Pause");
        engine::SceneObject& won = display.createChild("Won");
        ui->wonUI = &won;
        engine::SceneObject& heading = won.createChild("Heading");
        heading.addComponent<engine::Label>();
        ui->GameOverText = &heading.addComponent<TranslatorScript>();
        ui->endRoundTimeText = &won.createChild("Time").addComponent<engine::Label>();
        ui->bestTimeWindowText = &won.createChild("Best").addComponent<engine::Label>();
        engine::SceneObject& countDownObject = display.createChild("CountDown");
        countDownObject.addComponent<engine::RectTransform>();
        countDownLabel = &countDownObject.addComponent<engine::Label>();
        countDownObject.addComponent<TranslatorScript>();
        ui->countDown = &countDownObject.addComponent<CountDownUIScript>();
        ui->countDown->countDownText = {"3", "2", "1", "MatchItGo"};
    }

    // Shows the page; its first frame builds the board.
    void show() {
        page->setActive(true);
        player.step();
    }

    // Starts a game and runs the countdown until taps count.
    void startGame() {
        // Needs show() first. The loop below has no frame limit and ends only when the manager
        // raises gamePlaying.
        manager->StartRound();
        while (!manager->gamePlaying) player.step();
    }

    // at() throws for an id outside the board instead of reading past the list.
    MatchItTile& tile(int id) { return *manager->tileScript.at(static_cast<std::size_t>(id)); }
    void tap(int id) { tile(id).onTap(); }

    // The tiles dealt each type, by type.
    std::map<int, std::vector<int>> tilesByType() {
        // Ids are added in rising order, so each list is sorted. On the 3 × 3 board types 1 to 4
        // have two ids each, which leaves one of the nine tiles for type 0.
        std::map<int, std::vector<int>> byType;
        for (int id = 0; id < manager->gameSize; ++id) byType[tile(id).tileType].push_back(id);
        return byType;
    }
    // Groups the tiles anew on each call, so the answer follows the current deal; a type that was
    // not dealt throws.
    std::vector<int> pair(int type) { return tilesByType().at(type); }
    int principal() { return tilesByType().at(0).front(); }
    int faceUpCount() {
        int up = 0;
        for (int id = 0; id < manager->gameSize; ++id) up += tile(id).faceDown ? 0 : 1;
        return up;
    }
    // Taps both tiles with no frame between them, so the caller must have started the game first.
    void findPair(int type) {
        const std::vector<int> ids = pair(type);
        tap(ids[0]);
        tap(ids[1]);
    }
    // Reads the label beside the translator, which gives the words shown rather than a translation
    // key.
    std::string heading() { return ui->wonUI->find("Heading")->getComponent<engine::Label>()->text; }
    std::string recordPath() { return data.file("matchItSaveData.json"); }

    // The order of these members matters: the folder is made before the player and removed after
    // it, and the scene's initialiser needs the player. The scene's objects own what the pointers
    // below refer to.
    TempDataFolder data;
    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene("Main");
    engine::SceneObject* hamburger = nullptr;
    engine::SceneObject* page = nullptr;
    MatchItGameManager* manager = nullptr;
    MatchItUI* ui = nullptr;
    Stopwatch* stopwatch = nullptr;
    engine::Label* countDownLabel = nullptr;
};

// A 3 × 3 board at level 0.
class MatchItFixture : public ::testing::Test, public MatchItPage {};
