#include "content/PageTargets.h"

#include <string>

#include "app/ApplicationPauseHandler.h"
#include "app/B06_Action.h"
#include "app/UIPageTargetBehavior.h"
#include "content/MenuCanvas.h"
#include "content/PlaceholderFigures.h"
#include "content/pages/PageContent.h"
#include "content/UiBuilding.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/SceneParentBannerHandler.h"
#include "menus/UIButtonFunctions.h"
#include "page/B06_Pencil.h"
#include "tracking/ImageTargetBehaviour.h"

namespace content {

namespace {

using engine::Color;
using engine::PrimitiveType;

// The page target and its (hidden) page scene.
struct Page {
    UIPageTargetBehavior& behaviour;
    engine::SceneObject& scene;
};

Page addPage(engine::SceneObject& master, const std::string& name, ApplicationPauseHandler& pauseHandler,
             const MenuCanvas& menus) {
    engine::SceneObject& target = master.createChild(name);
    target.addComponent<tracking::ImageTargetBehaviour>();
    auto& behaviour = target.addComponent<UIPageTargetBehavior>();
    behaviour.pauseHandler = &pauseHandler;
    engine::SceneObject& pageScene = target.createChild("Scene");
    pageScene.setActive(false);
    auto& banner = pageScene.addComponent<SceneParentBannerHandler>();
    banner.buttonFunctions = menus.buttonFunctions;
    banner.pointCameraBanner = menus.pointCameraBanner;
    return {behaviour, pageScene};
}

// The page lies in the target's x-z plane, one unit wide; figures stand on it.
constexpr float kOnPage = 0.0f;

void buildFrontCover(Page page) {
    addFigure(page.scene, "Oren", PrimitiveType::Capsule, Color::fromBytes(255, 118, 117), {-0.15f, 0.15f, 0},
              {0.1f, 0.15f, 0.1f});
    addFigure(page.scene, "Horse", PrimitiveType::Box, Color::fromBytes(225, 112, 85), {0.18f, 0.1f, 0},
              {0.25f, 0.15f, 0.1f});
}

void buildPage03(Page page) {
    addFigure(page.scene, "Mira", PrimitiveType::Capsule, Color::fromBytes(162, 155, 254), {0, 0.15f, 0},
              {0.1f, 0.15f, 0.1f});
    addFigure(page.scene, "Hat", PrimitiveType::Cylinder, Color::fromBytes(253, 203, 110), {0, 0.33f, 0},
              {0.12f, 0.04f, 0.12f});
}

void buildPage05(Page page) {
    addFigure(page.scene, "TopHat", PrimitiveType::Cylinder, Color::fromBytes(45, 52, 54), {0, 0.06f, 0},
              {0.16f, 0.12f, 0.16f});
    addFigure(page.scene, "Bunny", PrimitiveType::Sphere, Color::white(), {0, 0.16f, 0}, {0.1f, 0.1f, 0.1f});
}

void buildPage06(Page page) {
    engine::SceneObject& setUp = page.scene.createChild("SetUp");
    addFigure(setUp, "Lenore", PrimitiveType::Capsule, Color::fromBytes(0, 184, 148), {-0.12f, 0.15f, 0},
              {0.1f, 0.15f, 0.1f});
    engine::SceneObject& pencil =
        addFigure(setUp, "Pencil", PrimitiveType::Cylinder, Color::fromBytes(253, 203, 110), {0.15f, 0.2f, 0},
                  {0.04f, 0.3f, 0.04f});
    auto& pencilScript = pencil.addComponent<B06_Pencil>();
    auto& sound = setUp.addComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    engine::SceneObject& pointCam =
        addFigure(page.scene, "PointCam", PrimitiveType::Quad, Color::fromBytes(9, 132, 227), {0, kOnPage, 0},
                  {0.5f, 0.5f, 0.5f});
    pointCam.setActive(false);

    auto& action = page.behaviour.object().addComponent<B06_Action>();
    action.pencilSC = &pencilScript;
    action.PointCam = &pointCam;
    action.SetUp = &setUp;
    action.sound = &sound;
}

// A game page: its pause menu opens when the page is lost while the game runs.
void addPauseMenu(Page page) {
    page.behaviour.isGame = true;
    engine::SceneObject& pauseMenu = page.scene.createChild("PauseMenu");
    pauseMenu.addComponent<engine::Canvas>().sortingOrder = 50;
    auto& area = pauseMenu.addComponent<engine::RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    addImage(pauseMenu, Color::fromBytes(0, 0, 0, 160));
    addTranslatedLabel(uiChild(pauseMenu, "Title", {0.5f, 0.7f}, {0, 0}, {800, 140}).object(), "Paused");
    pauseMenu.setActive(false);
    page.behaviour.pauseMenu = &pauseMenu;
}

// A Divaz-Iz board of size × size face-down tiles.
void addBoard(Page page, int size) {
    engine::SceneObject& board = page.scene.createChild("Board");
    const Color tileColors[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(116, 185, 255),
                                Color::fromBytes(85, 239, 196)};
    const float pitch = 0.66f / static_cast<float>(size);
    const float centre = (static_cast<float>(size) - 1) / 2;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
            addFigure(board, "Tile" + std::to_string(row * size + col), PrimitiveType::Box,
                      tileColors[(row + col) % 3], {(static_cast<float>(col) - centre) * pitch, 0.02f,
                                                    (static_cast<float>(row) - centre) * pitch},
                      {pitch * 0.9f, 0.04f, pitch * 0.9f});
}

void buildPage09(Page page) {
    addBoard(page, 3);
    addPauseMenu(page);
}
void buildPage25(Page page) {
    addBoard(page, 4);
    addPauseMenu(page);
}
void buildPage31(Page page) {
    addBoard(page, 5);
    addPauseMenu(page);
}

// The other games' pages until their games arrive: the game's stage and its pause menu.
void buildPartyPopperStage(Page page) {
    for (int i = 0; i < 4; ++i)
        addFigure(page.scene, "Launcher" + std::to_string(i), PrimitiveType::Cylinder,
                  Color::fromBytes(253, 121, 168), {-0.33f + 0.22f * static_cast<float>(i), 0.05f, -0.3f},
                  {0.08f, 0.05f, 0.08f});
    addPauseMenu(page);
}
void buildZombieStage(Page page) {
    for (int i = 0; i < 3; ++i)
        addFigure(page.scene, "Pumpkin" + std::to_string(i), PrimitiveType::Sphere, Color::fromBytes(230, 126, 34),
                  {-0.25f + 0.25f * static_cast<float>(i), 0.06f, 0.1f * static_cast<float>(i % 2)},
                  {0.12f, 0.1f, 0.12f});
    addPauseMenu(page);
}
void buildPlatformerStage(Page page) {
    for (int i = 0; i < 3; ++i)
        addFigure(page.scene, "Platform" + std::to_string(i), PrimitiveType::Box, Color::fromBytes(108, 92, 231),
                  {-0.3f + 0.3f * static_cast<float>(i), 0.05f + 0.06f * static_cast<float>(i), 0},
                  {0.22f, 0.03f, 0.12f});
    addFigure(page.scene, "Dario", PrimitiveType::Capsule, Color::fromBytes(0, 206, 201), {-0.3f, 0.14f, 0},
              {0.06f, 0.08f, 0.06f});
    addPauseMenu(page);
}

using PageBuilder = void (*)(Page);

struct PageEntry {
    const char* target;
    PageBuilder build;
};

// Every page target of the book, in print order. A target without a builder here has its
// figures from the page content builders.
constexpr PageEntry kPages[] = {
    {"FrontCover", buildFrontCover},
    {"TitlePage", nullptr},
    {"Page03", buildPage03},
    {"Page05", buildPage05},
    {"Page06", buildPage06},
    {"BiopicPage", nullptr},
    {"Page09", buildPage09},
    {"Page11", buildPartyPopperStage},
    {"Page13", buildZombieStage},
    {"Page15", buildPlatformerStage},
    {"Page17", nullptr},
    {"Page19", nullptr},
    {"Page21", nullptr},
    {"Page23", nullptr},
    {"Page25", buildPage25},
    {"Page27", nullptr},
    {"Page29", nullptr},
    {"Page31", buildPage31},
    {"Page33", nullptr},
    {"Page35", nullptr},
    {"Page37", nullptr},
    {"Page41", nullptr},
    {"Page45", nullptr},
    {"Page49", nullptr},
    {"StickerPage", nullptr},
    {"BackCover", nullptr},
    {"WrongBookWondrousDays", nullptr},
    {"WrongBookGlassRiddle", nullptr},
};

}  // namespace

const std::vector<std::string>& pageTargetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const PageEntry& page : kPages) out.emplace_back(page.target);
        return out;
    }();
    return names;
}

void buildPageTargets(engine::Scene& scene, ApplicationPauseHandler& pauseHandler, const MenuCanvas& menus) {
    engine::SceneObject& master = scene.createObject("Master");
    master.setTag(kMasterTag);
    for (const PageEntry& entry : kPages) {
        const Page page = addPage(master, entry.target, pauseHandler, menus);
        if (entry.build)
            entry.build(page);
        else
            buildPageContent(entry.target, page.scene);
    }
}

}  // namespace content
