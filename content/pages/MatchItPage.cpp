/*
 * Builds the page of a tile-matching game: a board with its manager, the tile prefab, the sounds,
 * and a screen canvas with a top bar, countdown, and start, won and pause windows. Nothing is
 * played here; the code makes the objects and links them by pointers and callbacks. Each window
 * builder stores what it made in the shared MatchItUI, which the manager holds, while the buttons
 * call back into the manager to start, pause or resume a round. The manager and the UI must
 * therefore exist before the builders run. Tiles turn over through an animator controller that
 * they all share.
 */
#include "content/pages/MatchItPage.h"

#include <memory>
#include <string>
#include <vector>

#include "app/AndroidBackButtonScript.h"
#include "app/GameButtonFunctions.h"
#include "app/MatchItPauseController.h"
#include "app/UIPageTargetBehavior.h"
#include "content/UiBuilding.h"
#include "content/assets/MatchItAssets.h"
#include "content/pages/PageCanvas.h"
#include "content/pages/PageKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/GameHowToLines.h"
#include "localization/RightToLeftMirror.h"
#include "localization/TranslatorScript.h"
#include "matchit/CountDownUIScript.h"
#include "matchit/MatchItGameManager.h"
#include "matchit/MatchItNames.h"
#include "matchit/MatchItTile.h"
#include "matchit/MatchItUI.h"
#include "matchit/Stopwatch.h"

namespace content::pages {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Tiles fill most of the space between their centres; bigger boards sit closer together so
// that every board fits the page's picture.
constexpr float kTileShare = 0.9f;
// Also sets the height of the board, which lies half a thickness up so that the tiles rest on the
// page, and of the tap box, which is twice as thick.
constexpr float kTileThickness = 0.3f;
constexpr float kFlipLift = 1.5f;
constexpr float kFlipSeconds = 0.25f;

// The distance between tile centres for a board of `size` by `size`. Three tiles take 3 x 4.5 =
// 13.5 units, four take 14.4 and five take 15, so the boards stay about equally wide. Any size
// other than 3 or 4 gets 3.0, so a board of six would already be 18 wide.
float spacingFor(int size) {
    switch (size) {
        case 3:
            return 4.5f;
        case 4:
            return 3.6f;
        default:
            return 3.0f;
    }
}

const Color kPanel = Color::fromBytes(25, 60, 120, 235);
const Color kBar = Color::fromBytes(15, 35, 80, 205);
const Color kPlay = Color::fromBytes(46, 160, 67);
const Color kPauseButton = Color::fromBytes(230, 126, 34);
const Color kGold = Color::fromBytes(255, 214, 90);

// The tile's body lies with its back (the box's top and sides) up; turned over about the page's
// up axis it shows its picture (the box's bottom).
const Vec3 kBackUp{0, 180, 0};
// Differs from kBackUp in the x angle alone, so going from one to the other is a plain half turn
// about a single axis.
const Vec3 kPictureUp{180, 180, 0};

// Holds the tile still in one pose. Each track has a single key, so the length has no visible
// effect. The position track is there to keep the body at the root's origin, where the hop begins
// and ends.
engine::AnimatorState restState(const std::string& name, Vec3 angles) {
    engine::AnimatorState state;
    state.name = name;
    state.length = 1;
    state.loop = true;
    engine::PropertyTrack turn{"Body", engine::TrackProperty::LocalEulerAngles, {{0, angles, {}}}};
    engine::PropertyTrack rest{"Body", engine::TrackProperty::LocalPosition, {{0, {}, {}}}};
    state.tracks = {turn, rest};
    return state;
}

// Turning over: a quarter-second roll with a small hop, so the child sees the tile flip.
engine::AnimatorState flipState(const std::string& name, Vec3 from, Vec3 to) {
    engine::AnimatorState state;
    state.name = name;
    state.length = kFlipSeconds;
    // The last keys fall exactly on the state's length, and the end pose is the one the following
    // rest state holds, so the change of state shows no jump.
    engine::PropertyTrack turn{
        "Body", engine::TrackProperty::LocalEulerAngles, {{0, from, {}}, {kFlipSeconds, to, {}}}};
    // Up and down again in three keys: 0 at the start, 1.5 at 0.125 seconds and 0 at 0.25 seconds.
    engine::PropertyTrack hop{
        "Body",
        engine::TrackProperty::LocalPosition,
        {{0, {}, {}}, {kFlipSeconds / 2, {0, kFlipLift, 0}, {}}, {kFlipSeconds, {}, {}}}};
    state.tracks = {turn, hop};
    return state;
}

// The controller has two rest states and two flips between them. It is handed out as const because
// all tiles use the same one; what differs from tile to tile is kept in each tile's own animator.
std::shared_ptr<const engine::AnimatorController> tileController() {
    using engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "MatchItTile";
    controller->parameters = {{matchit_names::kFlipUp}, {matchit_names::kFlipDown}};
    controller->states = {restState("Down", kBackUp), flipState("FlipUp", kBackUp, kPictureUp),
                          restState("Up", kPictureUp), flipState("FlipDown", kPictureUp, kBackUp)};
    controller->defaultState = "Down";
    // The first two rows have an empty source, meaning any state, so a flip can be asked for at
    // any moment, even during the opposite flip. The last two have no condition and wait for exit
    // time 1, so a finished flip settles into its rest state by itself. The names must match those
    // of the states above.
    controller->transitions = {
        {"", "FlipUp", {{AnimatorConditionMode::If, matchit_names::kFlipUp}}},
        {"", "FlipDown", {{AnimatorConditionMode::If, matchit_names::kFlipDown}}},
        {"FlipUp", "Up", {}, true, 1},
        {"FlipDown", "Down", {}, true, 1},
    };
    return controller;
}

std::shared_ptr<engine::Material> pictureMaterial(engine::Engine& engine, const std::string& name,
                                                  std::shared_ptr<engine::Texture> picture) {
    auto material = std::make_shared<engine::Material>(name);
    material->mainTexture = std::move(picture);
    // Unlit, so the picture keeps its own colours whatever the scene's lighting.
    material->lit = false;
    (void)engine;
    return material;
}

struct TileLook {
    std::vector<std::shared_ptr<engine::Material>> pictures;
    std::shared_ptr<engine::Material> back;
    std::shared_ptr<const engine::AnimatorController> controller;
};

TileLook tileLook(engine::Engine& engine) {
    TileLook look;
    // The position in the list is the picture's number, so entry 3 shows picture 3. Keep that
    // order, since the list goes to the tiles as it is.
    for (int type = 0; type < kMatchItPictureCount; ++type)
        look.pictures.push_back(
            pictureMaterial(engine, "MatchItPicture" + std::to_string(type), matchItPicture(engine, type)));
    look.back = pictureMaterial(engine, "MatchItBack", matchItBack(engine));
    look.controller = tileController();
    return look;
}

// One tile: the turning root with its collider and animator, and the body the animator rolls.
engine::Prefab tileTemplate(engine::Engine& engine, float size) {
    // The look is made once, when the prefab is put together, and kept in the function. Each tile
    // then copies only the shared pointers, so a whole board uses one set of materials.
    return {"Tile", [look = tileLook(engine), size](engine::SceneObject& root) {
                auto& animator = root.addComponent<engine::Animator>(look.controller);
                // A hidden page keeps each tile as it lay, so the board turns them down on show.
                animator.keepAnimatorStateOnDisable = true;
                // The box sits on the root, while the flip tracks move only the body, so the place
                // to tap stays flat and still during a flip.
                root.addComponent<engine::BoxCollider>().setSize({size, kTileThickness * 2, size});
                // The animation tracks find this child by the name "Body"; under another name the
                // tile would not turn. The scale is on the body and not on the root, so the hop's
                // height is the same for every tile size.
                engine::SceneObject& body = root.createChild("Body");
                body.transform().setLocalScale({size, kTileThickness, size});
                auto& rend = body.addComponent<engine::SkinnedMeshRenderer>();
                rend.mesh = engine::PrimitiveType::Box;
                // Two slots, the back first and the picture second, to go with TwoMatsOnTile
                // below. Taking entry 0 requires at least one picture in the list.
                rend.setSharedMaterials({look.back, look.pictures[0]});
                auto& tile = root.addComponent<MatchItTile>();
                tile.tileAnim = &animator;
                tile.material = look.pictures;
                tile.backMaterial = look.back;
                tile.TwoMatsOnTile = true;
            }};
}

void addBoardSounds(engine::SceneObject& board, MatchItGameManager& manager) {
    struct Voice {
        const char* name;
        MatchItSound sound;
        // Points to a field of the manager, so one loop can fill five different fields. A new
        // sound needs only a new row in the table and a field to go with it.
        engine::Ref<engine::AudioSource> MatchItGameManager::*field;
    };
    const Voice voices[] = {
        {"BarnabySound", MatchItSound::Barnaby, &MatchItGameManager::barnabySound},
        {"GameWonSound", MatchItSound::GameWon, &MatchItGameManager::gameWonSound},
        {"HighScoreSound", MatchItSound::HighScore, &MatchItGameManager::highScoreSound},
        {"MatchFoundSound", MatchItSound::MatchFound, &MatchItGameManager::matchFoundSound},
        {"WrongMatchSound", MatchItSound::WrongMatch, &MatchItGameManager::wrongMatchSound},
    };
    engine::SceneObject& sounds = board.createChild("Sounds");
    for (const Voice& voice : voices) {
        // addSound wants a TapSound, so the source is made with Ding, and the next line replaces
        // that clip with the game's own sound.
        engine::AudioSource& source = addSound(sounds.createChild(voice.name), TapSound::Ding);
        source.clip = matchItSound(board.engine(), voice.sound);
        manager.*voice.field = &source;
    }
}

// Time and best time along the top of the screen, and the pause button.
void buildTopBar(engine::SceneObject& display, MatchItUI& ui, MatchItGameManager& manager,
                 GameButtonFunctions& clicks) {
    engine::SceneObject& bar = uiChild(display, "TopBar", {0.5f, 1}, {0, -120}, {1080, 240}).object();
    // The bar's background takes no touches itself, so it does not block what lies behind it.
    addImage(bar, kBar).raycastTarget = false;

    // Measured from the bar's left edge, the time window covers 20 to 380, the best time 400 to
    // 880 and the pause button 920 to 1050. That fills the 1080 with small gaps, so widening one
    // means moving its neighbours.
    engine::SceneObject& time = uiChild(bar, "TimeWindow", {0, 0.5f}, {200, 0}, {360, 220}).object();
    translatedChild(time, "Title", {0.5f, 0.5f}, {0, 50}, {360, 110}, "GameTimeDisplay", kGold);
    engine::Label& watchLabel = labelChild(time, "Stopwatch", {0.5f, 0.5f}, {0, -45}, {360, 110}, 90);
    auto& stopwatch = watchLabel.object().addComponent<Stopwatch>();
    stopwatch.watchText = &watchLabel;

    engine::SceneObject& best = uiChild(bar, "BestWindow", {0, 0.5f}, {640, 0}, {480, 220}).object();
    translatedChild(best, "Title", {0.5f, 0.5f}, {0, 50}, {480, 110}, "BestTimeDisplay", kGold);
    ui.bestTimeDisplayText = &labelChild(best, "Value", {0.5f, 0.5f}, {0, -45}, {480, 110}, 80);

    engine::SceneObject& pause = uiChild(bar, "PauseButton", {0, 0.5f}, {985, 0}, {130, 130}).object();
    engine::Button& pauseButton =
        makeGameButton(pause, kPauseButton, clicks, {[&manager] { manager.PauseRound(); }});
    labelChild(pause, "Symbol", {0.5f, 0.5f}, {0, 0}, {130, 130}, 70).text = "II";
    // While a game runs the phone's back key pauses it.
    bar.addComponent<AndroidBackButtonScript>().exitButton = &pauseButton;

    // Hidden until a round needs it, and the back key script on the bar is switched off along with
    // it.
    bar.setActive(false);
    ui.topBar = &bar;
}

void buildPreGame(engine::SceneObject& display, MatchItUI& ui, MatchItGameManager& manager,
                  GameButtonFunctions& clicks) {
    engine::SceneObject& window = gameWindow(display, "PreGame", {940, 1300}, kPanel);
    engine::SceneObject& panel = panelOf(window);
    translatedChild(panel, "Title", {0.5f, 1}, {0, -130}, {880, 200}, "MatchItTitle", kGold);
    auto& principal =
        addImage(uiChild(panel, "Principal", {0.5f, 0.5f}, {0, 285}, {280, 280}).object(), Color::white());
    // Uses picture 0 from the tiles, so the window shows a face the child will meet on the board.
    principal.sprite = engine::Sprite::create(matchItPicture(display.engine(), 0));
    principal.preserveAspect = true;
    translatedChild(panel, "Description", {0.5f, 0.5f}, {0, 30}, {860, 200}, "MatchItDescription");
    translatedChild(panel, "HowTo", {0.5f, 0.5f}, {0, -160}, {860, 120}, game_how_to::kMatchIt, kGold);
    translatedChild(panel, "BestTitle", {0.5f, 0.5f}, {-150, -290}, {480, 110}, "BestTimeDisplay", kGold);
    ui.bestTimeWindowText = &labelChild(panel, "BestTime", {0.5f, 0.5f}, {240, -290}, {260, 110}, 80);
    gameButton(panel, "PlayButton", {0.5f, 0.5f}, {0, -470}, {440, 150}, "Play", kPlay, clicks,
               {[&manager] { manager.StartRound(); }});
    window.setActive(true);
    ui.preGame = &window;
}

void buildWon(engine::SceneObject& display, MatchItUI& ui, MatchItGameManager& manager,
              GameButtonFunctions& clicks) {
    engine::SceneObject& window = gameWindow(display, "Won", {920, 900}, kPanel);
    engine::SceneObject& panel = panelOf(window);
    translatedChild(panel, "Heading", {0.5f, 1}, {0, -140}, {880, 180}, matchit_names::kCongratulationsKey,
                    kGold);
    // The heading is looked up again by the name given just above, and the result is used
    // unchecked, so the two names must stay the same. The UI keeps the translator and not the
    // label, so the heading can be changed by key.
    ui.GameOverText = panel.find("Heading")->getComponent<TranslatorScript>();
    translatedChild(panel, "TimeTitle", {0.5f, 0.5f}, {-150, 60}, {380, 130}, "GameTimeDisplay");
    ui.endRoundTimeText = &labelChild(panel, "Time", {0.5f, 0.5f}, {190, 60}, {300, 130}, 100);
    gameButton(panel, "PlayAgainButton", {0.5f, 0.5f}, {0, -260}, {440, 150}, "Play", kPlay, clicks,
               {[&manager] { manager.StartRound(); }});
    ui.wonUI = &window;
}

// Hangs on the canvas beside the display, not inside it like the other windows. It is returned
// because the page's behaviour needs it as its pause menu.
engine::SceneObject& buildPause(engine::SceneObject& canvas, MatchItUI& ui, MatchItGameManager& manager,
                                GameButtonFunctions& clicks) {
    engine::SceneObject& window = gameWindow(canvas, "PauseMenu", {860, 620}, kPanel);
    engine::SceneObject& panel = panelOf(window);
    translatedChild(panel, "Title", {0.5f, 1}, {0, -140}, {800, 180}, "Paused", kGold);
    gameButton(panel, "ResumeButton", {0.5f, 0.5f}, {0, -100}, {440, 150}, "Resume", kPlay, clicks,
               {[&manager] { manager.ResumeRound(); }});
    window.addComponent<MatchItPauseController>().manager = &manager;
    ui.pauseUI = &window;
    return window;
}

void buildCountDown(engine::SceneObject& display, MatchItUI& ui) {
    engine::SceneObject& label = uiChild(display, "CountDown", {0.5f, 0.5f}, {0, 0}, {1000, 600}).object();
    // Starts with the first of the countdown's texts, so the label already reads right before the
    // first step. The last entry is a translation key, unlike the digits before it.
    addTranslatedLabel(label, "3", kGold);
    auto& countDown = label.addComponent<CountDownUIScript>();
    countDown.countDownText = {"3", "2", "1", "MatchItGo"};
    ui.countDown = &countDown;
}

}  // namespace

// Sets up one square board; size and level are all that tell the game's pages apart here. The
// manager comes first because the sounds and buttons refer to it, and the UI comes before the
// window builders because they fill in its fields.
void buildMatchItBoard(Page page, int size, int level) {
    engine::SceneObject& pageScene = page.scene;
    engine::Engine& engine = pageScene.engine();

    engine::SceneObject& board = pageScene.createChild("Board");
    auto& manager = board.addComponent<MatchItGameManager>();
    manager.gameSizeWidth = size;
    manager.gameSizeHeight = size;
    manager.currentLevel = level;
    manager.tileSpacing = spacingFor(size);
    manager.BoardAtYPos = kTileThickness / 2;
    // The tile's edge is 0.9 of the spacing: 4.05 on a board of three, which leaves a gap of 0.45.
    // Both come from the manager's spacing, so they cannot drift apart.
    manager.tilePrefab = tileTemplate(engine, manager.tileSpacing * kTileShare);
    addBoardSounds(board, manager);

    const PageCanvas gameCanvas = addPageCanvas(pageScene, "GameCanvas", 50);
    engine::SceneObject& canvas = gameCanvas.root;
    GameButtonFunctions& clicks = gameCanvas.clicks;

    // The display holds the stopwatch among its children, as it looks for it there.
    canvas.addComponent<RightToLeftMirror>();
    engine::SceneObject& display = screenLayer(canvas, "Display");
    auto& ui = display.addComponent<MatchItUI>();
    manager.matchItUI = &ui;
    buildTopBar(display, ui, manager, clicks);
    buildCountDown(display, ui);
    buildPreGame(display, ui, manager, clicks);
    buildWon(display, ui, manager, clicks);
    engine::SceneObject& pause = buildPause(canvas, ui, manager, clicks);

    page.behaviour.isGame = true;
    page.behaviour.pauseMenu = &pause;
}

}  // namespace content::pages
