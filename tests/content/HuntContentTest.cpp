/*
 * Starts the app's main scene headless, in a temporary data folder, and checks the content of its
 * hunt pages. The fixture loads the scene, and the tests reach into it by object path. The first
 * two tests check the links and pictures that components hold. The other three are geometric: they
 * project points of items and trophies through the main camera, or run sight lines from several
 * viewpoints to the parts of an item. For the last two, collectParts flattens a subtree into drawn
 * parts that point at live transforms, so the objects must still exist while their parts are used.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/ContentScenes.h"
#include "content/HuntPages.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "eyespy/HiddenItemScene.h"
#include "eyespy/HiddenItemScript.h"
#include "eyespy/UITrophyTierIndicator.h"
#include "progress/AchievementsManager.h"
#include "progress/TrophyElementController.h"
#include "progress/UIHighScoreDisplay.h"
#include "tests/content/SightLines.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"

namespace {

// The real app's main scene, started in a fresh data folder.
class HuntContentTest : public ::testing::Test {
protected:
    HuntContentTest() {
        // The process id keeps test processes that run side by side out of each other's folders.
        // Within one process the tests share the name, so the folder is emptied before each of
        // them.
        folder = std::filesystem::temp_directory_path() / ("muddle-hunt-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        player.engine().setPersistentDataPath(folder.string());
        // The data path and the scripted tracker are in place before the first scene loads, so
        // that nothing in the scenes starts with other settings.
        player.engine().system<tracking::TrackerSystem>().setSource(
            std::make_unique<tracking::ScriptedTrackerSource>());
        content::registerAppScenes(player.engine().scenes());
        player.engine().scenes().loadNow(content::kLoadingSceneIndex);
        // Loading takes several frames: step until the scene with build index 0 is gone. The limit
        // of 100 frames turns a load that never finishes into failing tests instead of an endless
        // loop.
        for (int frame = 0; frame < 100 && player.engine().scenes().sceneByBuildIndex(0); ++frame)
            player.step();
    }
    ~HuntContentTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    engine::HeadlessPlayer player;
};

TEST_F(HuntContentTest, FifteenPagesHideEveryTierTypeAndStarPositionExactlyOnce) {
    // Tier, type and star position of each item met so far. An insert that reports false means
    // that two items would fill the same star.
    std::set<std::tuple<int, int, int>> finds;
    for (const std::string& page : content::huntPageNames()) {
        SCOPED_TRACE(page);
        engine::SceneObject* eyeSpy = player.engine().find("Master/" + page + "/Scene/EyeSpy");
        // ASSERT guards the pointers that later lines dereference; EXPECT is used for the rest, so
        // that one run can report several missing links.
        ASSERT_NE(eyeSpy, nullptr);
        const auto* scene = eyeSpy->getComponent<HiddenItemScene>();
        ASSERT_NE(scene, nullptr);
        EXPECT_NE(scene->eyeSpyUI.get(), nullptr);
        EXPECT_NE(scene->curtainsScript.get(), nullptr);
        for (std::size_t tier = 0; tier < 3; ++tier) {
            engine::SceneObject* hidden = scene->hiddenObjects[tier].get();
            ASSERT_NE(hidden, nullptr);
            EXPECT_EQ(hidden->layer(), engine::Layers::HiddenObject);
            EXPECT_NE(hidden->getComponent<engine::BoxCollider>(), nullptr);
            const auto* item = hidden->getComponent<HiddenItemScript>();
            ASSERT_NE(item, nullptr);
            // An item's own tier has to agree with its slot in hiddenObjects, because the slot
            // number is what the loop goes by.
            EXPECT_EQ(item->tierIndex(), static_cast<int>(tier));
            EXPECT_NE(item->eyeSpyUI.get(), nullptr);
            EXPECT_NE(item->sceneCamera.get(), nullptr);
            EXPECT_NE(item->achievementButtonIndicator.get(), nullptr);
            EXPECT_NE(item->trophyTabIndicator.get(), nullptr);
            EXPECT_NE(item->stickerTabIndicator.get(), nullptr);
            ASSERT_NE(item->trophy.get(), nullptr);
            const auto* element = item->trophy->getComponent<TrophyElementController>();
            ASSERT_NE(element, nullptr);
            // Item and trophy refer to each other; a trophy copied from another page but still
            // tied to that page's item fails here.
            EXPECT_EQ(element->hiddenItem.get(), item);
            EXPECT_TRUE(finds.insert({item->tierIndex(), item->typeIndex(), item->starPosition}).second)
                << "tier " << tier << " type " << item->typeIndex() << " #" << item->starPosition;
        }
    }
    // Fifteen pages with three tiers make 45 finds. Without this count, a page list that was short
    // or empty would pass the loop above.
    EXPECT_EQ(finds.size(), 45u);
}

TEST_F(HuntContentTest, TheDisplayAndTheMenuHaveEveryPictureTheyNeed) {
    auto* indicator = player.engine().findObjectOfType<UITrophyTierIndicator>(true);
    ASSERT_NE(indicator, nullptr);
    for (const auto& sprite : indicator->iconSprites) EXPECT_NE(sprite, nullptr);
    for (std::size_t tier = 0; tier < 3; ++tier) {
        EXPECT_NE(indicator->lensSprites[tier], nullptr);
        EXPECT_NE(indicator->starSprites[tier], nullptr);
        EXPECT_NE(indicator->stars[tier].get(), nullptr);
    }
    EXPECT_NE(indicator->goldLock.get(), nullptr);
    const auto scores = player.engine().findObjectsOfType<UIHighScoreDisplay>(true);
    ASSERT_EQ(scores.size(), 4u);
    for (const auto* score : scores) EXPECT_NE(score->achievementsManager.get(), nullptr);
}

TEST_F(HuntContentTest, EveryHiddenItemLiesInViewAndClearOfTheDisplayOnceTheHuntHasStarted) {
    // An open menu could lie over the items and catch the pointer, so the screen is first brought
    // to the state of a running hunt: this menu closed, the display on, its pregame window off.
    player.engine().find("Menus/DoYouHaveACopyMenu")->setActive(false);  // answered
    engine::SceneObject& display = *player.engine().find("Menus/EyeSpyUI");
    display.setActive(true);
    display.find("PregameWindow")->setActive(false);
    const engine::Camera& camera = *engine::Camera::main(player.engine());
    const engine::Vec2 screen = player.engine().system<engine::Screen>().size();
    // The check on the menu button that follows gives the later EXPECT_FALSE its meaning: if the
    // UI caught no touches anywhere, every item would seem clear of it.
    const auto& ui = player.engine().system<engine::EventSystem>();
    // The display's buttons do catch touches.
    ASSERT_TRUE(ui.isPointerOverUI(player.engine()
                                       .find("Menus/MenuButton")
                                       ->getComponent<engine::RectTransform>()
                                       ->screenRect()
                                       .center()));
    for (const std::string& page : content::huntPageNames())
        for (const char* tier : {"HiddenBronze", "HiddenSilver", "HiddenGold"}) {
            SCOPED_TRACE(page + "/" + tier);
            const auto& collider = *player.engine()
                                        .find("Master/" + page + "/Scene/EyeSpy/" + tier)
                                        ->getComponent<engine::BoxCollider>();
            // The centre of the tap box stands for the item. On a screen of 1000 by 2000, for
            // example, it must fall between 50 and 950 across and between 100 and 1800 up, which
            // leaves a wider margin at the top than at the other edges.
            const engine::Vec3 point = camera.worldToScreenPoint(collider.worldCenter());
            EXPECT_GT(point.x, screen.x * 0.05f);
            EXPECT_LT(point.x, screen.x * 0.95f);
            EXPECT_GT(point.y, screen.y * 0.05f);
            EXPECT_LT(point.y, screen.y * 0.9f);
            EXPECT_FALSE(ui.isPointerOverUI(engine::Vec2{point.x, point.y}));
        }
}


// A drawn part of a page: its mesh in unit space and where its object stands.
struct DrawnPart {
    engine::PrimitiveType mesh;
    // Not owned, and read at the time of use: a part follows its object if that moves after
    // collecting.
    const engine::Transform* transform;
};

std::optional<engine::PrimitiveType> meshOf(const engine::SceneObject& object) {
    // A plain renderer wins if an object has both kinds. An object with neither, such as a mere
    // group, gives no value, but collectParts still goes on to its children.
    if (const auto* mesh = object.getComponent<engine::MeshRenderer>()) return mesh->mesh;
    if (const auto* skinned = object.getComponent<engine::SkinnedMeshRenderer>()) return skinned->mesh;
    return std::nullopt;
}

// Every drawn part under `root`, shown or not, that `keep` lets through (with its subtree).
void collectParts(const engine::SceneObject& root, std::vector<DrawnPart>& out,
                  const std::function<bool(const engine::SceneObject&)>& keep) {
    // Leaving before the children are visited is what drops the whole subtree. Parts are appended
    // parent first, and what `out` already holds is kept.
    if (!keep(root)) return;
    if (const auto mesh = meshOf(root)) out.push_back({*mesh, &root.transform()});
    for (const engine::SceneObject* child : root.children()) collectParts(*child, out, keep);
}

// Where a reader looks from: the app's own view of a page, and that view tilted as a child tilts
// the phone to look round something, each looking at the page's middle.
std::vector<engine::Vec3> viewpoints(engine::Vec3 defaultView) {
    // The untilted view must stay first: the sight test allows no hidden parts for index 0 and is
    // more lenient with the others.
    std::vector<engine::Vec3> out{defaultView};
    // The page's middle is the world origin, so the length of the position is the viewing
    // distance, and the tilted views keep it.
    const float distance = defaultView.length();
    constexpr float kDegrees = 3.14159265f / 180;
    for (const auto& [yaw, elevation] : {std::pair{-20.f, 60.f}, {20.f, 60.f}, {0.f, 48.f}, {0.f, 72.f}}) {
        // With a distance of 10, yaw -20 and elevation 60 give about (-1.7, 8.7, -4.7), again 10
        // from the origin. Negative z is the side of the page's lower edge.
        const float e = elevation * kDegrees, a = yaw * kDegrees;
        out.push_back({distance * std::cos(e) * std::sin(a), distance * std::sin(e),
                       -distance * std::cos(e) * std::cos(a)});
    }
    return out;
}

TEST_F(HuntContentTest, EveryHiddenItemCanBeSeenFromTheReadersViewAndWhenThePhoneTilts) {
    player.engine().find("Menus/DoYouHaveACopyMenu")->setActive(false);
    const engine::Vec3 defaultView = engine::Camera::main(player.engine())->transform().position();
    const std::vector<engine::Vec3> views = viewpoints(defaultView);
    for (const std::string& page : content::huntPageNames()) {
        engine::SceneObject& scene = *player.engine().find("Master/" + page + "/Scene");
        for (int tier = 0; tier < 3; ++tier) {
            const std::string name = std::string("Hidden") + (tier == 0 ? "Bronze" : tier == 1 ? "Silver" : "Gold");
            SCOPED_TRACE(page + "/" + name);
            // Set before the scene is switched on, so that it comes up with this tier's item
            // showing; the assertion on activeInHierarchy confirms that it did.
            AchievementsManager::achievementSaveData.currentTrophyTier = tier;
            scene.setActive(true);
            player.step();
            const engine::SceneObject& item = *scene.find("EyeSpy/" + name);
            ASSERT_TRUE(item.activeInHierarchy());
            // What a child looks at: the middle of every part of the item.
            std::vector<DrawnPart> itemParts;
            // Only the Model subtree is taken, which leaves the item's trophy out of the parts to
            // be seen.
            collectParts(*item.find("Model"), itemParts, [](const engine::SceneObject&) { return true; });
            ASSERT_FALSE(itemParts.empty());
            // What may stand in the way: everything else shown on the page.
            std::vector<DrawnPart> props;
            // Rejecting EyeSpy removes everything below it as well, so an item can't be counted as
            // hiding itself.
            collectParts(scene, props, [](const engine::SceneObject& o) {
                return o.activeInHierarchy() && o.name() != "EyeSpy";
            });
            for (std::size_t v = 0; v < views.size(); ++v) {
                int hidden = 0;
                std::string by;
                for (const DrawnPart& target : itemParts) {
                    const engine::Vec3 point = target.transform->position();
                    for (const DrawnPart& prop : props) {
                        // Both ends of the line go into the prop's mesh space, where its shape is
                        // a plain unit solid whatever its rotation or scale. The fraction along a
                        // line is the same in both spaces, so the result needs no conversion back.
                        const engine::Mat4 toLocal = prop.transform->worldToLocalMatrix();
                        const auto s = sightlines::entersAt(prop.mesh, toLocal.transformPoint(views[v]),
                                                            toLocal.transformPoint(point));
                        // A prop that begins right at the target point, at a fraction of
                        // practically 1, is not in front of it.
                        if (s && *s < 0.999f) {
                            ++hidden;
                            by = prop.transform->object().parent()->name() + "/" + prop.transform->object().name();
                            // One prop is enough to hide a part; going on would count the same
                            // part twice and could exceed the number of parts.
                            break;
                        }
                    }
                }
                // From the reader's own view nothing of the item is hidden; tilted, most of it shows.
                const int allowed = v == 0 ? 0 : static_cast<int>(itemParts.size()) / 4;
                // The quarter is rounded down: an item of 10 parts may lose 2 in a tilted view,
                // and one of 3 parts may lose none.
                EXPECT_LE(hidden, allowed) << "view " << v << ": " << hidden << " of " << itemParts.size()
                                           << " parts hidden, by " << by;
            }
            // Switched off again and stepped, so that the next tier starts from a fresh activation
            // and this page's props are gone before the next page is tried.
            scene.setActive(false);
            player.step();
        }
    }
}


// The corners of a drawn part's mesh, in the world.
std::vector<engine::Vec3> cornersOf(const DrawnPart& part) {
    const bool tall = part.mesh == engine::PrimitiveType::Cylinder || part.mesh == engine::PrimitiveType::Capsule;
    // Cylinder and capsule meshes are 2 high, so they reach 1 up and down from the middle. For
    // round meshes the points are corners of the surrounding box: on a sphere they lie 0.87 from
    // the centre instead of 0.5, which makes the page test slightly stricter than the drawn shape.
    const float halfHeight = tall ? 1 : 0.5f;
    std::vector<engine::Vec3> out;
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-halfHeight, halfHeight})
            for (const float z : {-0.5f, 0.5f}) out.push_back(part.transform->transformPoint({x, y, z}));
    return out;
}

TEST_F(HuntContentTest, AFoundItemsTrophyStaysOnThePageAndClearOfItsPrintedTitle) {
    player.engine().find("Menus/DoYouHaveACopyMenu")->setActive(false);
    const engine::Camera& camera = *engine::Camera::main(player.engine());
    const auto onScreen = [&](engine::Vec3 world) {
        const engine::Vec3 p = camera.worldToScreenPoint(world);
        return engine::Vec2{p.x, p.y};
    };
    // Left of the line from a to b, on screen (the page's corners go round anticlockwise).
    const auto leftOf = [](engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, float margin) {
        // The cross product divided by the edge's length is the signed distance from the edge in
        // pixels. For a (0,0), b (100,0) and p (50,8) it is 800 / 100 = 8, which passes a margin
        // of 6; a point below that edge gives a negative value.
        const engine::Vec2 d{b.x - a.x, b.y - a.y};
        const float length = std::hypot(d.x, d.y);
        return (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / length >= margin;
    };
    // The printed page, and the lower edge of its title panel, 10.6 units up from its middle.
    const engine::Vec2 bottomLeft = onScreen({-10, 0, -14}), bottomRight = onScreen({10, 0, -14});
    const engine::Vec2 topRight = onScreen({10, 0, 14}), topLeft = onScreen({-10, 0, 14});
    // Tilted views don't matter here: page and title are projected through the same camera as the
    // trophies, so all comparisons are made in one screen space.
    const engine::Vec2 titleRight = onScreen({10, 0, 10.6f}), titleLeft = onScreen({-10, 0, 10.6f});
    constexpr float kMargin = 6;  // pixels: room for the stars' bob as they are shown off
    for (const std::string& page : content::huntPageNames())
        for (const char* tier : {"HiddenBronze", "HiddenSilver", "HiddenGold"}) {
            SCOPED_TRACE(page + "/" + tier);
            engine::SceneObject& trophy = *player.engine().find("Master/" + page + "/Scene/EyeSpy/" + tier + "/Trophy");
            std::vector<DrawnPart> parts;
            // Everything is kept, active or not, because a trophy may still be switched off before
            // its item is found.
            collectParts(trophy, parts, [](const engine::SceneObject&) { return true; });
            ASSERT_FALSE(parts.empty());
            for (const DrawnPart& part : parts)
                for (const engine::Vec3& corner : cornersOf(part)) {
                    const engine::Vec2 p = onScreen(corner);
                    const std::string name = part.transform->object().name();
                    // The top edge is left out because the title line lies below it and is the
                    // tighter limit.
                    EXPECT_TRUE(leftOf(bottomLeft, bottomRight, p, 0) && leftOf(bottomRight, topRight, p, 0) &&
                                leftOf(topLeft, bottomLeft, p, 0))
                        << name << " leaves the page at " << p.x << "," << p.y;
                    // The line runs from right to left, so its left side is the area below the
                    // title. With the line at height 50, a point at 44 is exactly 6 pixels clear
                    // and passes, while one at 45 fails.
                    EXPECT_TRUE(leftOf(titleRight, titleLeft, p, kMargin))
                        << name << " reaches the title at " << p.x << "," << p.y;
                }
        }
}

}  // namespace
