/*
 * Turns a fixed table of pages into scene objects under one master: for every entry a tracked
 * target, a hidden page scene as its child, and whatever the entry's builder puts into that scene.
 * The list of names and the lookup of a builder read the same table, so they agree with what is
 * built. The wrong-book names are written out a second time in buildPageTargets, which needs both
 * entries to be present.
 */
#include "content/PageTargets.h"

#include <string>

#include "app/ApplicationPauseHandler.h"
#include "app/UIPageTargetBehavior.h"
#include "content/MenuCanvas.h"
#include "content/UiBuilding.h"
#include "content/pages/MatchItPage.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/PartyPopperPage.h"
#include "content/pages/ZombiePage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/BookCoverWarningScript.h"
#include "menus/SceneParentBannerHandler.h"
#include "menus/UIButtonFunctions.h"
#include "tracking/ImageTargetBehaviour.h"

namespace content {

namespace {


// Makes the target and its page scene, and returns references to the behaviour and the scene for
// the builder. The scene has to stay the target's first child, since addPageMusic reaches it as
// child(0).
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

// A builder that needs only the page scene.
template <void (*Build)(engine::SceneObject&)>
void sceneOnly(Page page) {
    // Dropping the behaviour here gives a scene-only builder the PageBuilder signature, so that
    // both kinds fit in one table.
    Build(page.scene);
}

struct PageEntry {
    const char* target;
    PageBuilder build;
};

// Every page target of the book, in print order, with the builder of its page scene.
constexpr PageEntry kPages[] = {
    {"FrontCover", pages::buildFrontCover},
    {"TitlePage", sceneOnly<pages::buildTitleStamps>},
    {"Page03", pages::buildPage03},
    {"Page05", pages::buildPage05},
    {"Page06", pages::buildPage06},
    {"BiopicPage", sceneOnly<pages::buildWexleyBiopic>},
    {"Page09", pages::buildMatchIt<3, 0>},
    {"Page11", pages::buildPartyPopper},
    {"Page13", pages::buildPumpkinZombies},
    {"Page15", pages::buildDariosAdventure},
    {"Page17", sceneOnly<pages::buildDroneField>},
    {"Page19", sceneOnly<pages::buildCactusParty>},
    {"Page21", sceneOnly<pages::buildPicnicSplats>},
    {"Page23", sceneOnly<pages::buildShuttleCatch>},
    {"Page25", pages::buildMatchIt<4, 1>},
    {"Page27", sceneOnly<pages::buildClassroom>},
    {"Page29", sceneOnly<pages::buildPlayground>},
    {"Page31", pages::buildMatchIt<5, 2>},
    {"Page33", sceneOnly<pages::buildGarden>},
    {"Page35", sceneOnly<pages::buildKitchen>},
    {"Page37", sceneOnly<pages::buildPaperBird>},
    {"Page41", sceneOnly<pages::buildLibrary>},
    {"Page45", sceneOnly<pages::buildBusStop>},
    {"Page49", sceneOnly<pages::buildChameleon>},
    {"StickerPage", sceneOnly<pages::buildStickerBoard>},
    {"BackCover", sceneOnly<pages::buildBackCover>},
    {"WrongBookWondrousDays", sceneOnly<pages::buildWrongBookWondrousDays>},
    {"WrongBookGlassRiddle", sceneOnly<pages::buildWrongBookGlassRiddle>},
};

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The order is that of kPages, which is also the order in which buildPageTargets creates the
// children.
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
    // Each page is filled by its builder before the next target is made, so a builder cannot count
    // on a page further down the table.
    for (const PageEntry& entry : kPages) entry.build(addPage(master, entry.target, pauseHandler, menus));
    // The other books' covers bring up their wrong-book screens while in view.
    for (const auto& [target, screen] : {std::pair{"WrongBookWondrousDays", menus.wrongBookWondrousDays},
                                         std::pair{"WrongBookGlassRiddle", menus.wrongBookGlassRiddle}})
        master.find(std::string(target) + "/Scene")->addComponent<BookCoverWarningScript>().wrongBookScreen =
            screen;
}

// Compares the text, not the addresses: "Page09" finds its match-it builder, while "page09" or an
// empty name falls through to null.
PageBuilder pageBuilder(std::string_view target) {
    for (const PageEntry& entry : kPages)
        if (target == entry.target) return entry.build;
    return nullptr;
}

}  // namespace content
