/*
 * Checks how the hunt map marks its pages as found or still hiding, using a small scene built by
 * hand. The fixture fills the map's fields and adds two pages with real hidden items, but leaves
 * the map closed; each test calls open(), because the marks are worked out when the map is shown.
 * The stars and the chosen tier in the static AchievementsManager::achievementSaveData decide the
 * outcome, so a test changes that data and reopens the map. Picture requests go through a callback
 * that records names in asked, which makes their order and number visible.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "eyespy/HiddenItemScene.h"
#include "eyespy/HiddenItemScript.h"
#include "huntmap/UIHuntMap.h"
#include "progress/AchievementsManager.h"

namespace {

using Type = HiddenItemScript::Type;

struct Item {
    Type type;
    int starPosition;
};

class UIHuntMapTest : public ::testing::Test {
protected:
    UIHuntMapTest() : scene(player.createScene()) {
        engine::SceneObject& menu = scene.createObject("Map");
        // Closed before the component is added, so the map is not shown until open(), when its
        // fields and pages are in place.
        menu.setActive(false);
        map = &menu.addComponent<UIHuntMap>();
        for (int i = 0; i < 7; ++i) map->hintIcons[static_cast<std::size_t>(i)] = std::make_shared<engine::Sprite>();
        map->count = &menu.createChild("Count").addComponent<engine::Label>();
        map->pagePicture = [this](const std::string& target) {
            asked.push_back(target);
            return std::make_shared<engine::Sprite>();
        };
        // Two pages: the first hides a glasses #2 on bronze and a horse #1 on silver, the second
        // a special (Mira) #3 on bronze and glasses #2 on silver.
        addPage("PageA", {{{Type::Glasses, 2}, {Type::Horse, 1}, {Type::TopHat, 3}}}, HiddenItemScript::SpecialType::Felix);
        addPage("PageB", {{{Type::Special, 3}, {Type::Glasses, 2}, {Type::Horse, 1}}}, HiddenItemScript::SpecialType::Mira);
        player.step();
    }

    void addPage(const std::string& name, std::array<Item, 3> items, HiddenItemScript::SpecialType person) {
        engine::SceneObject& page = scene.createObject(name);
        auto& hunt = page.addComponent<HiddenItemScene>();
        // The loop index serves as the difficulty tier and as the slot in both items and
        // hiddenObjects, so items must list bronze first, then silver, then the last tier.
        for (int tier = 0; tier < 3; ++tier) {
            engine::SceneObject& hidden = page.createChild("Hidden" + std::to_string(tier));
            auto& item = hidden.addComponent<HiddenItemScript>();
            item.difficultyTier = static_cast<HiddenItemScript::Tier>(tier);
            item.trophyType = items[static_cast<std::size_t>(tier)].type;
            item.starPosition = items[static_cast<std::size_t>(tier)].starPosition;
            item.specialType = person;
            hidden.setActive(false);
            hunt.hiddenObjects[static_cast<std::size_t>(tier)] = &hidden;
        }
        page.setActive(false);
        // The frame lives under the map, while the page is a separate, inactive object in the
        // scene. The map reaches the page's items through the hunt pointer alone.
        engine::SceneObject& frame = map->object().createChild(name);
        auto& picture = frame.createChild("Picture").addComponent<engine::Image>();
        engine::SceneObject& found = frame.createChild("Found");
        engine::SceneObject& hiding = frame.createChild("Hiding");
        auto& hint = hiding.createChild("Hint").addComponent<engine::Image>();
        map->pages.push_back({name, &hunt, &picture, &found, &hiding, &hint});
    }

    // Closing first makes the second call a real change even when the map is already open. Without
    // it, a change to the saved data would not show in the marks.
    void open() {
        map->object().setActive(false);
        map->object().setActive(true);
    }
    // Looks at the whole hierarchy, so it is false while the map is closed, whatever the mark's
    // own state; the same holds for hiding().
    bool found(std::size_t page) const { return map->pages[page].found->activeInHierarchy(); }
    bool hiding(std::size_t page) const { return map->pages[page].hiding->activeInHierarchy(); }

    engine::HeadlessPlayer player;
    engine::Scene& scene;
    UIHuntMap* map = nullptr;
    std::vector<std::string> asked;
};

TEST_F(UIHuntMapTest, MarksEachPageByTheChosenTiersItemAsFindsComeIn) {
    open();
    EXPECT_FALSE(found(0));
    EXPECT_TRUE(hiding(0));
    EXPECT_EQ(map->pages[0].hint->sprite, map->hintIcons[3]);  // glasses
    EXPECT_EQ(map->pages[1].hint->sprite, map->hintIcons[1]);  // Mira
    EXPECT_EQ(map->count->text, "0/2");
    // the pictures come one a frame
    EXPECT_TRUE(asked.empty());
    player.step();
    EXPECT_EQ(asked, (std::vector<std::string>{"PageA"}));
    player.step(3);
    EXPECT_EQ(asked, (std::vector<std::string>{"PageA", "PageB"}));
    EXPECT_TRUE(map->pages[1].picture->sprite);

    AchievementsManager::achievementSaveData.Star(0, static_cast<int>(Type::Glasses), 2).collected = true;
    // another tier's or position's star says nothing about this page
    AchievementsManager::achievementSaveData.Star(0, static_cast<int>(Type::Special), 1).collected = true;
    open();
    EXPECT_TRUE(found(0));
    EXPECT_FALSE(hiding(0));
    EXPECT_LT(map->pages[0].picture->color.a, 1.f);
    EXPECT_FALSE(found(1));
    EXPECT_TRUE(hiding(1));
    EXPECT_EQ(map->count->text, "1/2");

    // Tier 1 is silver, so PageA now asks for horse #1 and PageB for glasses #2. The glasses #2
    // star collected above belongs to tier 0, so neither page counts.
    AchievementsManager::achievementSaveData.currentTrophyTier = 1;
    open();
    EXPECT_FALSE(found(0));
    EXPECT_EQ(map->pages[0].hint->sprite, map->hintIcons[4]);  // horse
    EXPECT_FLOAT_EQ(map->pages[0].picture->color.a, 1.f);
    EXPECT_EQ(map->count->text, "0/2");
    // pictures are asked for once
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(UIHuntMapTest, APageWithoutItsHiddenObjectsShowsNeitherMark) {
    // With no hunt there is no item to look up, so the page is neither found nor hiding, yet it
    // still counts towards the total of 2.
    map->pages[1].hunt = nullptr;
    open();
    EXPECT_FALSE(found(1));
    EXPECT_FALSE(hiding(1));
    EXPECT_EQ(map->count->text, "0/2");
}

}  // namespace
