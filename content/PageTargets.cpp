#include "content/PageTargets.h"

#include <string>

#include "app/ApplicationPauseHandler.h"
#include "app/B06_Action.h"
#include "app/UIPageTargetBehavior.h"
#include "content/MenuCanvas.h"
#include "content/PlaceholderFigures.h"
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

void buildPage09(Page page) {
    page.behaviour.isGame = true;
    engine::SceneObject& board = page.scene.createChild("Board");
    const Color tileColors[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(116, 185, 255),
                                Color::fromBytes(85, 239, 196)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addFigure(board, "Tile" + std::to_string(row * 3 + col), PrimitiveType::Box, tileColors[(row + col) % 3],
                      {(col - 1) * 0.22f, 0.02f, (row - 1) * 0.22f}, {0.2f, 0.04f, 0.2f});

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

using PageBuilder = void (*)(Page);

struct PageEntry {
    const char* target;
    PageBuilder build;
};

constexpr PageEntry kPages[] = {
    {"FrontCover", buildFrontCover}, {"Page03", buildPage03}, {"Page05", buildPage05},
    {"Page06", buildPage06},         {"Page09", buildPage09},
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
    for (const PageEntry& page : kPages) page.build(addPage(master, page.target, pauseHandler, menus));
}

}  // namespace content
