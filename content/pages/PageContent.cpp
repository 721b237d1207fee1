/*
 * Maps page target names to the functions that fill their scenes. One table drives both the lookup
 * that builds a page and the list of names offered to callers, so a new row reaches both.
 */
#include "content/pages/PageContent.h"

#include "content/pages/PageBuilders.h"

namespace content {

namespace {

struct PageContentEntry {
    const char* target;
    void (*build)(engine::SceneObject&);
};

// Names must match the target exactly, including case. Builders that take a Page have another
// signature and cannot be listed here.
constexpr PageContentEntry kPageContent[] = {
    {"BiopicPage", pages::buildWexleyBiopic},
    {"Page17", pages::buildDroneField},
    {"Page19", pages::buildCactusParty},
    {"Page21", pages::buildPicnicSplats},
    {"Page23", pages::buildShuttleCatch},
    {"Page27", pages::buildClassroom},
    {"Page29", pages::buildPlayground},
    {"Page33", pages::buildGarden},
    {"Page35", pages::buildKitchen},
    {"Page37", pages::buildPaperBird},
    {"Page41", pages::buildLibrary},
    {"Page45", pages::buildBusStop},
    {"Page49", pages::buildChameleon},
    {"StickerPage", pages::buildStickerBoard},
    {"BackCover", pages::buildBackCover},
    {"WrongBookWondrousDays", pages::buildWrongBookWondrousDays},
    {"WrongBookGlassRiddle", pages::buildWrongBookGlassRiddle},
};

}  // namespace

bool buildPageContent(const std::string& targetName, engine::SceneObject& pageScene) {
    for (const PageContentEntry& entry : kPageContent)
        if (targetName == entry.target) {
            // The pointer is called unchecked, so each row needs a builder.
            entry.build(pageScene);
            return true;
        }
    return false;
}

const std::vector<std::string>& pageContentTargets() {
    // Filled once, on the first call, in table order; later calls return the same vector.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const PageContentEntry& entry : kPageContent) out.emplace_back(entry.target);
        return out;
    }();
    return names;
}

}  // namespace content
