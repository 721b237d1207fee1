/*
 * Builds the object tree of the achievements menu and wires it, leaving the behaviour to the
 * scripts it attaches. buildAchievementsMenu makes the panel, the tabs and three empty pages, then
 * fills the pages, links the tabs to each other and hides the menu. Trophies, stars and stickers
 * share one helper, which stamps each picture with its tier and type taken from the loop indices.
 * The returned pointers refer to objects in the tree, and markAchievementsEntry must run
 * afterwards, because it completes the marker of the menu built here.
 */
#include "content/AchievementsMenu.h"

#include <array>
#include <string>

#include "content/HuntAnimations.h"
#include "content/HuntUi.h"
#include "content/UiBuilding.h"
#include "content/assets/HuntPictures.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/UIButtonFunctions.h"
#include "menus/UITabSwitchScript.h"
#include "progress/SaveOnDisableScript.h"
#include "progress/UIHighScoreDisplay.h"
#include "progress/UIStickerDisplayScript.h"
#include "progress/UITierLockBar.h"
#include "progress/UITrophyDisplayScript.h"
#include "progress/UITrophyStarScript.h"
#include "progress/UITurnOffNewItemIndicatorScript.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

const Color kPanelColor = Color::fromBytes(255, 250, 240, 248);
const Color kTabColor = Color::fromBytes(116, 185, 255);
const Color kLockColor = Color(0, 0, 0, 0.7f);
// The index here is the type number used for cells, pictures and the displays' enums, so a
// reordering must be matched in all of them.
const char* const kTypeNames[] = {"Special", "Glasses", "Horse", "Horseshoe", "TopHat"};
const char* const kTierNames[] = {"Bronze", "Silver", "Gold"};

// Five columns of item types, three rows of tiers (bronze on top), in the page's canvas units.
Vec2 cellPlace(int tier, int type) {
    // Columns are centred on type 2 and rows run downwards: tier 1, type 3 gives -376 + 564 = 188
    // and 330 - 360 = -30.
    return {-376.0f + 188.0f * float(type), 330.0f - 360.0f * float(tier)};
}

// Menu pictures are decoration: touches go to the buttons and tabs.
engine::Image& picture(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                       const SpriteRef& sprite) {
    engine::Image& image = addPicture(parent, name, {0.5f, 0.5f}, position, size, sprite);
    image.raycastTarget = false;
    return image;
}

// A picture that arrives with "FallInPlace" and shows a shine as new.
template <class Display>
Display& arrivingPicture(SceneObject& slot, const std::string& name, Vec2 size, const SpriteRef& sprite,
                         const HuntPictures& pictures, int tier, int type) {
    engine::Image& image = picture(slot, name, {0, 0}, size, sprite);
    // The drop height is the picture's own height, so a star gets 50 units and a trophy 160.
    image.object().addComponent<engine::Animator>().setController(fallInPlaceController(size.y));
    auto& display = image.object().addComponent<Display>();
    // The casts are unchecked: the display's Tier and Type enums must number their values as the
    // building loops do.
    display.difficultyTier = static_cast<typename Display::Tier>(tier);
    display.trophyType = static_cast<typename Display::Type>(type);
    // A child of the picture, so it goes along with the fall; for a 160 unit trophy it is 80
    // across and offset by 56 both ways.
    SceneObject& shine =
        picture(image.object(), "NewShine", {size.x * 0.35f, size.y * 0.35f}, size * 0.5f, pictures.shine)
            .object();
    shine.setActive(false);
    display.newShine = &shine;
    return display;
}

SceneObject& marker(SceneObject& on, Vec2 position, const HuntPictures& pictures) {
    return addNewItemMarker(on, position, pictures.marker);
}

SceneObject& tabPage(SceneObject& panel, const std::string& name) {
    // All three pages take the same area, so just one of them may be active at a time.
    auto& area = uiChild(panel, name, {0.5f, 0.5f}, {0, -90}, {980, 1200});
    return area.object();
}

void buildTrophies(SceneObject& page, const HuntPictures& pictures) {
    for (int tier = 0; tier < 3; ++tier) {
        // Just the height is taken from cellPlace here, so the type passed does not matter; the
        // row itself is centred.
        SceneObject& row = uiChild(page, std::string(kTierNames[tier]) + "Row", {0.5f, 0.5f},
                                   {0, cellPlace(tier, 2).y}, {980, 340})
                               .object();
        addImage(row, Color(tierColor(tier).r, tierColor(tier).g, tierColor(tier).b, 0.18f)).sprite =
            pictures.round;
        row.getComponent<engine::Image>()->raycastTarget = false;
        for (int type = 0; type < 5; ++type) {
            // The row already stands at the tier's height, so the cell adds its column offset
            // alone.
            SceneObject& cell =
                uiChild(row, kTypeNames[type], {0.5f, 0.5f}, {cellPlace(tier, type).x, 0}, {180, 320})
                    .object();
            SceneObject& trophySlot = uiChild(cell, "TrophySlot", {0.5f, 0.5f}, {0, 40}, {170, 170}).object();
            // Added first, so that the trophy is drawn over it.
            picture(trophySlot, "Empty", {0, 0}, {160, 160}, pictures.emptyTrophy);
            arrivingPicture<UITrophyDisplayScript>(
                trophySlot, "Trophy", {160, 160}, pictures.trophies[std::size_t(tier)], pictures, tier, type);
            SceneObject& stars = uiChild(cell, "Stars", {0.5f, 0.5f}, {0, -95}, {180, 60}).object();
            for (int position = 1; position <= 3; ++position) {
                SceneObject& slot = uiChild(stars, "Star" + std::to_string(position), {0.5f, 0.5f},
                                            {-56.0f + 56.0f * float(position - 1), 0}, {54, 54})
                                        .object();
                picture(slot, "Empty", {0, 0}, {50, 50}, pictures.emptyStar);
                // Star positions count from 1, unlike tier and type, and match the slot names
                // Star1 to Star3.
                arrivingPicture<UITrophyStarScript>(slot, "Star", {50, 50}, pictures.stars[std::size_t(tier)],
                                                    pictures, tier, type)
                    .starPosition = position;
            }
        }
    }
    // Drawn over the rows they cover, so they come last.
    auto& bars = page.addComponent<UITierLockBar>();
    // Bronze has no bar, so the loop starts at silver and the choice of pointer below has just two
    // cases.
    for (int tier = 1; tier < 3; ++tier) {
        SceneObject& bar = uiChild(page, std::string(kTierNames[tier]) + "LockBar", {0.5f, 0.5f},
                                   {0, cellPlace(tier, 2).y}, {980, 340})
                               .object();
        addImage(bar, kLockColor).sprite = pictures.round;
        picture(bar, "Lock", {0, 0}, {160, 160}, pictures.lock);
        (tier == 1 ? bars.silverTierBar : bars.goldTierBar) = &bar;
    }
}

void buildStickers(SceneObject& page, const HuntPictures& pictures) {
    for (int tier = 0; tier < 3; ++tier)
        for (int type = 0; type < 5; ++type) {
            const std::string name = std::string(kTierNames[tier]) + kTypeNames[type];
            SceneObject& slot = uiChild(page, name, {0.5f, 0.5f}, cellPlace(tier, type), {180, 180}).object();
            picture(slot, "Empty", {0, 0}, {170, 170}, pictures.emptySticker);
            // Sticker pictures are grouped by type with the three tiers together: silver Horse is
            // 1 + 3 * 2 = 7, and gold TopHat has the highest index, 2 + 3 * 4 = 14.
            arrivingPicture<UIStickerDisplayScript>(slot, "Sticker", {170, 170},
                                                    pictures.stickers[std::size_t(tier + 3 * type)], pictures,
                                                    tier, type);
        }
}

void buildHighScores(SceneObject& page) {
    struct Row {
        UIHighScoreDisplay::Game game;
        const char* name;
        const char* headingKey;
    };
    const Row rows[] = {
        {UIHighScoreDisplay::Game::PumpkinZombies, "PumpkinZombies", "PumpkinZombiesScore"},
        {UIHighScoreDisplay::Game::PartyPopper, "PartyPopper", "PartyPopperScore"},
        {UIHighScoreDisplay::Game::MatchIt, "MatchIt", "MatchItScore"},
        {UIHighScoreDisplay::Game::DariosAdventure, "DariosAdventure", "DariosAdventureScore"}};
    // The rows stand at 420, 140, -140 and -420; each is 240 high, so the step of 280 leaves a gap
    // of 40.
    float y = 420;
    for (const Row& row : rows) {
        SceneObject& line = uiChild(page, row.name, {0.5f, 0.5f}, {0, y}, {900, 240}).object();
        addImage(line, Color::fromBytes(223, 230, 233)).raycastTarget = false;
        addTranslatedLabel(uiChild(line, "Heading", {0.3f, 0.5f}, {0, 0}, {500, 220}).object(),
                           row.headingKey, kHuntTextColor);
        SceneObject& score = uiChild(line, "Score", {0.78f, 0.5f}, {0, 0}, {360, 200}).object();
        addLabel(score, "0", 110, kHuntTitleColor);
        score.addComponent<UIHighScoreDisplay>().game = row.game;
        y -= 280;
    }
}

}  // namespace

// The steps depend on each other: pages and tab buttons are made first, markers and contents go
// onto them next, and the tab scripts are linked last. The click handlers keep references to
// `buttons` and to objects of the menu, so those must outlive the buttons made here.
AchievementsMenu buildAchievementsMenu(SceneObject& menus, SceneObject& menuButton, SceneObject& mainMenu,
                                       UIButtonFunctions& buttons, const HuntPictures& pictures) {
    AchievementsMenu out;

    // The main menu opens it; a find lights a marker on the menu button, which the main menu
    // clears when it opens, and one on the main menu's entry (markAchievementsEntry).
    out.hamburgerMarker = &marker(menuButton, {60, 60}, pictures);
    mainMenu.addComponent<UITurnOffNewItemIndicatorScript>().newItemIndicator = out.hamburgerMarker;

    SceneObject& menu = addScreenArea(menus, "AchievementsMenu");
    out.menu = &menu;
    addImage(menu, Color(0, 0, 0, 0.55f));
    // What the displays marked as presented is written when the menu closes.
    menu.addComponent<SaveOnDisableScript>();
    menu.addComponent<UITurnOffNewItemIndicatorScript>();  // its marker comes with markAchievementsEntry

    SceneObject& panel = uiChild(menu, "Panel", {0.5f, 0.5f}, {0, -20}, {1040, 1640}).object();
    addImage(panel, kPanelColor).sprite = pictures.round;
    // The title keeps a little left of the middle, clear of the close button in the corner.
    addTranslatedLabel(uiChild(panel, "Title", {0.5f, 1}, {-40, -95}, {860, 140}).object(), "Achievements",
                       kHuntTitleColor);
    engine::Button& close = addSpriteButton(panel, "CloseButton", {1, 1}, {-55, -55}, {90, 90},
                                            Color::fromBytes(214, 48, 49), pictures.round);
    addLabel(uiChild(close.object(), "X", {0.5f, 0.5f}, {0, 0}, {80, 80}).object(), "X", 56);
    close.onClick.add([&buttons, &menu] { buttons.CloseMenu(menu); });

    const struct {
        const char* name;
        const char* key;
    } tabs[] = {{"Trophies", "Trophies"}, {"Stickers", "Stickers"}, {"HighScores", "HighScores"}};
    std::array<SceneObject*, 3> pages{};
    std::array<engine::Button*, 3> tabButtons{};
    // The chosen tab moves from the row behind to the one in front, which is drawn over it.
    SceneObject& tabRow = uiChild(panel, "Tabs", {0.5f, 1}, {0, -230}, {960, 110}).object();
    fadeTabsBehind(tabRow);
    // It has the row's place and size, so a tab that changes parent with its local position kept
    // does not shift.
    SceneObject& tabInFront = uiChild(panel, "TabInFront", {0.5f, 1}, {0, -230}, {960, 110}).object();
    // One index ties a tab's name, button and page together; the tabs stand at -320, 0 and 320.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Button& tab =
            addSpriteButton(tabRow, std::string(tabs[i].name) + "Tab", {0.5f, 0.5f},
                            {-320.0f + 320.0f * float(i), 0}, {300, 100}, kTabColor, pictures.round);
        addTranslatedLabel(uiChild(tab.object(), "Text", {0.5f, 0.5f}, {0, 0}, {280, 90}).object(),
                           tabs[i].key);
        tabButtons[i] = &tab;
        pages[i] = &tabPage(panel, tabs[i].name);
    }
    out.trophyTabMarker = &marker(tabButtons[0]->object(), {135, 35}, pictures);
    out.stickerTabMarker = &marker(tabButtons[1]->object(), {135, 35}, pictures);
    // The trophy and sticker pages each clear their own tab's marker; the high scores tab has
    // none.
    pages[0]->addComponent<UITurnOffNewItemIndicatorScript>().newItemIndicator = out.trophyTabMarker;
    pages[1]->addComponent<UITurnOffNewItemIndicatorScript>().newItemIndicator = out.stickerTabMarker;
    buildTrophies(*pages[0], pictures);
    buildStickers(*pages[1], pictures);
    buildHighScores(*pages[2]);
    std::array<UITabSwitchScript*, 3> tabScripts{};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& tab = tabButtons[i]->object().addComponent<UITabSwitchScript>();
        tab.tabInFrontParent = &tabInFront;
        tab.tabsBehindParent = &tabRow;
        tab.tabContent = pages[i];
        // The capture refers to the component itself, not to the loop's local name, so it stays
        // good after the loop for as long as the component lives.
        tabButtons[i]->onClick.add([&tab] { tab.SwitchTabs(); });
        tabScripts[i] = &tab;
        if (i > 0) pages[i]->setActive(false);
    }
    // A second pass, because each tab needs the other two and they all exist only once the loop
    // above is done.
    for (UITabSwitchScript* tab : tabScripts)
        for (UITabSwitchScript* other : tabScripts)
            if (other != tab) tab->otherTabs.emplace_back(&other->object());
    // The trophies tab starts in front.
    tabButtons[0]->object().setParent(&tabInFront, false);
    // The tab in front cannot be pressed again; with its new parent and its page left active, this
    // completes the starting state.
    tabButtons[0]->interactable = false;

    menu.setActive(false);
    // achievementsMarker is still null here, until markAchievementsEntry fills it.
    return out;
}

// Call it after buildAchievementsMenu, with the struct that returned: menu.menu and its indicator
// script must both exist. Call it once per menu, since each call adds a marker and the script
// holds just the latest.
void markAchievementsEntry(AchievementsMenu& menu, SceneObject& entryButton, const HuntPictures& pictures) {
    menu.achievementsMarker = &marker(entryButton, {290, 55}, pictures);
    menu.menu->getComponent<UITurnOffNewItemIndicatorScript>()->newItemIndicator = menu.achievementsMarker;
}

}  // namespace content
