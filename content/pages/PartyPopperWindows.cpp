// The party-favour page's screen overlay: the heads-up display with points, best score, hearts
// and the pause button; the "Get Ready"/"Go!" banner; the start menu; the pause and game-over
// windows. Every text comes from the language table.
#include <cmath>
#include <memory>
#include <string>

#include "app/GameButtonFunctions.h"
#include "content/UiBuilding.h"
#include "content/pages/PartyPopperParts.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/GameHowToLines.h"
#include "localization/RightToLeftMirror.h"
#include "localization/TranslatorScript.h"
#include "partypopper/GameManagePie.h"

namespace content::pages::partypopper {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The fourth byte is opacity: 235 of 255 leaves the panel about 92% opaque, while the dim layer's
// 140 is about 55%, so the page still shows through behind a window.
const Color kPanelColor = Color::fromBytes(45, 52, 54, 235);
const Color kDimColor = Color::fromBytes(0, 0, 0, 140);
const Color kPlayColor = Color::fromBytes(0, 184, 148);
const Color kButtonColor = Color::fromBytes(9, 132, 227);
const Color kHeartColor = Color::fromBytes(232, 65, 24);
const Color kGold = Color::fromBytes(253, 203, 110);
// Dark enough to read over the busy page.
const Color kBannerColor = Color::fromBytes(108, 52, 131);

// A heart, white on clear, for images to tint.
std::shared_ptr<engine::Sprite> heartSprite() {
    constexpr int kSize = 64;
    // Clear pixels are white with zero alpha rather than black, so smoothing between neighbouring
    // pixels at the heart's edge blends white into white and leaves no dark rim under the tint.
    auto texture = engine::Texture::create(kSize, kSize, {255, 255, 255, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The classic heart curve (x² + y² − 1)³ − x² y³ ≤ 0, over [-1.3, 1.3]².
            const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.6f - 1.3f;
            // The half pixel samples at pixel centres. With the offset of 1.2, v runs from about
            // -1.18 at y = 0 to 1.38 at y = 63; the curve itself spans about -1 to 1.24, so this
            // nearly centres it in height. The heart's point lies towards row 0.
            const float v = (static_cast<float>(y) + 0.5f) / kSize * 2.6f - 1.2f;
            const float a = u * u + v * v - 1;
            // Inside the curve the value is zero or less: near the middle a is about -1 and its
            // cube negative, so the pixel turns white. At the top centre v is 1.38, a about 0.9,
            // and the pixel stays clear.
            if (a * a * a - u * u * v * v * v <= 0) texture->setPixel(x, y, Color::white());
        }
    texture->apply();
    return engine::Sprite::create(texture);
}

// The manager's operations as button actions; the page may go before its buttons' actions do.
std::function<void()> call(GameManagePie& manager, void (GameManagePie::*operation)()) {
    const engine::Ref<GameManagePie> target(manager);
    // The reference is captured by value, so the action does not depend on this function's locals
    // and checks for a living manager at each click, not when the button is built.
    return [target, operation] {
        if (target) ((*target).*operation)();
    };
}

// A hidden window in the page's colours; returns its panel.
SceneObject& window(SceneObject& parent, const std::string& name, Vec2 panelSize) {
    // Callers fill the panel, and reach the whole window, dim layer included, through the panel's
    // parent.
    return panelOf(gameWindow(parent, name, panelSize, kPanelColor, kDimColor));
}

// Places are fractions of the layer, with scores at the left, hearts in the middle and pause at
// the right. Titles translate themselves; the number labels are handed to the manager through its
// fields.
void buildHud(SceneObject& ui, GameManagePie& manager, GameButtonFunctions& clicks) {
    SceneObject& hud = screenLayer(ui, "Hud");
    translatedChild(hud, "ScoreTitle", {0.14f, 0.955f}, {0, 0}, {260, 80}, "ScoreDisplay");
    manager.pointsDisplay = &numberChild(hud, "Points", {0.32f, 0.955f}, {0, 0}, {160, 80}, 56, kGold);
    translatedChild(hud, "BestTitle", {0.14f, 0.91f}, {0, 0}, {260, 70}, "BestDisplay");
    manager.highScoreDisplay = &numberChild(hud, "Best", {0.32f, 0.91f}, {0, 0}, {160, 70}, 40, kGold);

    const std::shared_ptr<engine::Sprite> heart = heartSprite();
    // Pointers to the manager's three fields let one loop build the icons and hand each over. For
    // i = 0, 1, 2 they stand at 0.55, 0.65 and 0.75 across, so life1 is the first in the row.
    engine::Ref<SceneObject>* lives[] = {&manager.life1, &manager.life2, &manager.life3};
    for (int i = 0; i < 3; ++i) {
        SceneObject& icon = uiChild(hud, "Life" + std::to_string(i + 1),
                                    {0.55f + 0.1f * static_cast<float>(i), 0.94f}, {0, 0}, {100, 100})
                                .object();
        addImage(icon, kHeartColor).sprite = heart;
        *lives[i] = &icon;
    }

    SceneObject& pause = uiChild(hud, "PauseButton", {0.92f, 0.94f}, {0, 0}, {120, 120}).object();
    makeGameButton(pause, kButtonColor, clicks, {call(manager, &GameManagePie::Pause)});
    addLabel(uiChild(pause, "Text", {0.5f, 0.5f}, {0, 0}, {120, 120}).object(), "II", 60);

    SceneObject& banner = uiChild(hud, "Banner", {0.5f, 0.62f}, {0, 0}, {1060, 320}).object();
    addTranslatedLabel(banner, GameManagePie::kEmptyKey, kBannerColor);
    // The manager gets the translator, not the label, so it works with language keys rather than
    // finished text. The lookup must follow addTranslatedLabel, which sets up that component.
    manager.readyGoText = banner.getComponent<TranslatorScript>();
}

void buildStartMenu(SceneObject& ui, GameManagePie& manager, GameButtonFunctions& clicks) {
    SceneObject& panel = window(ui, "StartMenu", {940, 1060});
    // The manager holds the window, not the panel; switching only the panel would leave the dim
    // layer behind.
    manager.gameInitMenu = panel.parent();
    translatedChild(panel, "Title", {0.5f, 0.85f}, {0, 0}, {900, 200}, "PartyPopperTitle", kGold);
    translatedChild(panel, "Description", {0.5f, 0.58f}, {0, 0}, {820, 300}, "PartyPopperDescription");
    translatedChild(panel, "HowTo", {0.5f, 0.365f}, {0, 0}, {860, 130}, game_how_to::kPartyPopper, kGold);
    gameButton(panel, "PlayButton", {0.5f, 0.18f}, {0, 0}, {520, 170}, "Play", kPlayColor, clicks,
               {call(manager, &GameManagePie::GameInitializer)});
}

SceneObject& buildPauseWindow(SceneObject& ui, GameManagePie& manager, GameButtonFunctions& clicks) {
    SceneObject& panel = window(ui, "PauseMenu", {900, 820});
    manager.pauseWindow = panel.parent();
    translatedChild(panel, "Title", {0.5f, 0.8f}, {0, 0}, {860, 160}, "Paused", kGold);
    gameButton(panel, "ResumeButton", {0.5f, 0.48f}, {0, 0}, {560, 150}, "Resume", kPlayColor, clicks,
               {call(manager, &GameManagePie::Resume)});
    gameButton(panel, "RestartButton", {0.5f, 0.2f}, {0, 0}, {560, 150}, "Restart", kButtonColor, clicks,
               {call(manager, &GameManagePie::ResetGame)});
    // The same window as in the manager's field, returned so that buildWindows can pass it to its
    // caller.
    return *panel.parent();
}

void buildGameOverWindow(SceneObject& ui, GameManagePie& manager, GameButtonFunctions& clicks) {
    SceneObject& panel = window(ui, "GameOverWindow", {940, 900});
    manager.gameOverWindow = panel.parent();
    // The heading starts on the game-over key, and the manager keeps its translator; the two
    // values below are plain number labels.
    manager.gameOverText = translatedChild(panel, "Heading", {0.5f, 0.83f}, {0, 0}, {900, 170},
                                           GameManagePie::kGameOverKey, kGold)
                               .getComponent<TranslatorScript>();
    translatedChild(panel, "ScoreTitle", {0.31f, 0.6f}, {0, 0}, {460, 120}, "ScoreWindow");
    manager.gameOverScoreValue =
        &numberChild(panel, "ScoreValue", {0.7f, 0.6f}, {0, 0}, {300, 120}, 80, kGold);
    translatedChild(panel, "BestTitle", {0.31f, 0.42f}, {0, 0}, {460, 100}, "BestWindow");
    manager.gameOverBestValue =
        &numberChild(panel, "BestValue", {0.7f, 0.42f}, {0, 0}, {300, 100}, 60, kGold);
    gameButton(panel, "RestartButton", {0.5f, 0.16f}, {0, 0}, {560, 150}, "Restart", kPlayColor, clicks,
               {call(manager, &GameManagePie::ResetGame)});
}

}  // namespace

// Builds the overlay under one "Ui" child of the page and connects it both ways: the manager's
// fields point at the labels, icons and windows, and the buttons call back into the manager. The
// heads-up display comes first, so the windows, being later siblings, lie over it.
SceneObject& buildWindows(SceneObject& pageScene, GameManagePie& manager, GameButtonFunctions& clicks) {
    SceneObject& ui = pageScene.createChild("Ui");
    ui.addComponent<engine::Canvas>().sortingOrder = 50;
    // The layers below are placed by fractions of their parent, so the root has to span the whole
    // canvas before those fractions mean places on the screen.
    fillParent(ui);
    ui.addComponent<RightToLeftMirror>();
    buildHud(ui, manager, clicks);
    buildStartMenu(ui, manager, clicks);
    SceneObject& pauseWindow = buildPauseWindow(ui, manager, clicks);
    buildGameOverWindow(ui, manager, clicks);
    return pauseWindow;
}

}  // namespace content::pages::partypopper
