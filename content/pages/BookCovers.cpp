// The sticker board, the back cover and the covers of the two other books of the trilogy, which
// the camera may find by mistake.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "engine/core/SceneObject.h"

namespace content::pages {

namespace {

// A book lying on the page with its title on the cover.
engine::SceneObject& addClosedBook(engine::SceneObject& parent, const std::string& title, Color cover) {
    engine::SceneObject& book = parent.createChild("Book");
    addPart(book, "Cover", PrimitiveType::Box, cover, {0, 0.01f, 0}, {0.7f, 0.02f, 1});
    addPart(book, "Pages", PrimitiveType::Box, Color::fromBytes(255, 250, 235), {0.005f, 0.01f, 0},
            {0.7f, 0.016f, 0.98f});
    addPageText(book, "Title", title, {0, 0.022f, 0.32f}, 0.05f, Color::white());
    return book;
}

// A big question mark standing on the cover: this is another book.
void addQuestionMark(engine::SceneObject& parent, Vec3 position) {
    addPageText(parent, "QuestionMark", "?", position + Vec3{0, 0.1f, 0}, 0.18f, Color::fromBytes(253, 203, 110),
                {0, 0, 0});
}

}  // namespace

void buildStickerBoard(engine::SceneObject& pageScene) {
    engine::SceneObject& board = pageScene.createChild("StickerBoard");
    addPart(board, "Board", PrimitiveType::Box, Color::fromBytes(255, 234, 167), {0, 0.005f, 0}, {0.9f, 0.01f, 1.2f});
    addPageText(board, "Title", "Stickers", {0, 0.012f, 0.5f}, 0.07f, Color::fromBytes(214, 48, 49));
    const Color slot = Color::fromBytes(250, 177, 160);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addPart(board, "Slot" + std::to_string(row * 3 + col), PrimitiveType::Box, slot,
                    {-0.28f + 0.28f * float(col), 0.012f, 0.25f - 0.3f * float(row)}, {0.22f, 0.004f, 0.22f});
}

void buildBackCover(engine::SceneObject& pageScene) {
    // The book itself, lying open under the three little scenes; its pages take the back cover's materials.
    engine::SceneObject& book = pageScene.createChild("BookModel");
    addSkinnedPart(book, "Pages", PrimitiveType::Box, Color::fromBytes(255, 250, 235), {0, 0.004f, 0},
                   {0.9f, 0.008f, 1.3f});
    engine::SceneObject& first = pageScene.createChild("SceneMasterA");
    first.transform().setLocalPosition({-0.25f, 0, 0.4f});
    addPerson(first, "Oren", kOren, {-0.06f, 0, 0});
    addHorse(first, "Horse", {0.11f, 0, 0.02f});
    engine::SceneObject& second = pageScene.createChild("SceneMasterB");
    second.transform().setLocalPosition({0.25f, 0, 0});
    addPerson(second, "Mira", kMira, {-0.06f, 0, 0});
    addTopHat(second, "TopHat", {0.07f, 0, 0});
    addBunny(second, "Bunny", {0.07f, 0.065f, 0});
    engine::SceneObject& third = pageScene.createChild("SceneMasterC");
    third.transform().setLocalPosition({-0.2f, 0, -0.4f});
    addPerson(third, "Felix", kFelix, {-0.06f, 0, 0});
    addPerson(third, "Lenore", kLenore, {0.06f, 0, 0});
}

void buildWrongBookWondrousDays(engine::SceneObject& pageScene) {
    engine::SceneObject& book = addClosedBook(pageScene, "My Wondrous Days", Color::fromBytes(9, 132, 227));
    addPart(book, "Sun", PrimitiveType::Sphere, Color::fromBytes(255, 211, 42), {0.15f, 0.05f, -0.1f},
            {0.12f, 0.06f, 0.12f});
    addQuestionMark(pageScene, {-0.12f, 0.02f, -0.1f});
}

void buildWrongBookGlassRiddle(engine::SceneObject& pageScene) {
    engine::SceneObject& book = addClosedBook(pageScene, "Glass Riddle", Color::fromBytes(108, 92, 231));
    addPart(book, "GlassBall", PrimitiveType::Sphere, Color::fromBytes(223, 230, 233, 150), {0.15f, 0.07f, -0.1f},
            {0.12f, 0.12f, 0.12f});
    addQuestionMark(pageScene, {-0.12f, 0.02f, -0.1f});
}

}  // namespace content::pages
