#pragma once

namespace engine {
class SceneObject;
}
namespace content {
struct Page;
}

// One builder per page scene; each fills the page scene it is given.
namespace content::pages {

void buildClassroom(engine::SceneObject& pageScene);   // Page27
void buildPlayground(engine::SceneObject& pageScene);  // Page29
void buildGarden(engine::SceneObject& pageScene);      // Page33
void buildKitchen(engine::SceneObject& pageScene);     // Page35
void buildLibrary(engine::SceneObject& pageScene);     // Page41
void buildBusStop(engine::SceneObject& pageScene);     // Page45

void buildWexleyBiopic(engine::SceneObject& pageScene);     // BiopicPage
void buildDroneField(engine::SceneObject& pageScene);       // Page17
void buildCactusParty(engine::SceneObject& pageScene);      // Page19
void buildPicnicSplats(engine::SceneObject& pageScene);     // Page21
void buildShuttleCatch(engine::SceneObject& pageScene);     // Page23
void buildPaperBird(engine::SceneObject& pageScene);        // Page37
void buildChameleon(engine::SceneObject& pageScene);        // Page49
void buildStickerBoard(engine::SceneObject& pageScene);     // StickerPage
void buildTitleStamps(engine::SceneObject& pageScene);      // TitlePage
void buildBackCover(engine::SceneObject& pageScene);        // BackCover
void buildWrongBookWondrousDays(engine::SceneObject& pageScene);
void buildWrongBookGlassRiddle(engine::SceneObject& pageScene);

void buildDariosAdventure(Page page);  // Page15
void buildFrontCover(Page page);       // FrontCover
void buildPage03(Page page);           // Mira and her hat
void buildPage05(Page page);           // the bunny in the top hat
void buildPage06(Page page);           // Lenore and the giant pencil

}  // namespace content::pages
