// The back cover and the covers of the two other books of the trilogy, which
// the camera may find by mistake.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "engine/core/SceneObject.h"

namespace content::pages {

namespace {

// A book lying on the page with its title on the cover.
engine::SceneObject& addClosedBook(engine::SceneObject& parent, const std::string& title, Color cover) {
    engine::SceneObject& book = parent.createChild("Book");
    addPart(book, "Cover", PrimitiveType::Box, cover, {0, 0.2f, 0}, {14, 0.4f, 20});
    addPart(book, "Pages", PrimitiveType::Box, Color::fromBytes(255, 250, 235), {0.1f, 0.2f, 0},
            {14, 0.32f, 19.6f});
    addPageText(book, "Title", title, {0, 0.44f, 6.4f}, 1, Color::white());
    return book;
}

// A big question mark standing on the cover: this is another book.
void addQuestionMark(engine::SceneObject& parent, Vec3 position) {
    addPageText(parent, "QuestionMark", "?", position + Vec3{0, 2, 0}, 3.6f, Color::fromBytes(253, 203, 110),
                {0, 0, 0});
}

}  // namespace

void buildWrongBookWondrousDays(engine::SceneObject& pageScene) {
    engine::SceneObject& book = addClosedBook(pageScene, "My Wondrous Days", Color::fromBytes(9, 132, 227));
    addPart(book, "Sun", PrimitiveType::Sphere, Color::fromBytes(255, 211, 42), {3, 1, -2},
            {2.4f, 1.2f, 2.4f});
    addQuestionMark(pageScene, {-2.4f, 0.4f, -2});
}

void buildWrongBookGlassRiddle(engine::SceneObject& pageScene) {
    engine::SceneObject& book = addClosedBook(pageScene, "Glass Riddle", Color::fromBytes(108, 92, 231));
    addPart(book, "GlassBall", PrimitiveType::Sphere, Color::fromBytes(223, 230, 233, 150), {3, 1.4f, -2},
            {2.4f, 2.4f, 2.4f});
    addQuestionMark(pageScene, {-2.4f, 0.4f, -2});
}

}  // namespace content::pages
