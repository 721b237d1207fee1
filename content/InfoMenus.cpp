/*
 * Builds the information windows and the screens for another book's cover, taking windows, texts
 * and buttons from the menu kit. Most rows are placed down from the panel's top edge, so their y
 * values are negative. Handlers run after the build functions have returned, so they hold copied
 * pointers and values instead of references to locals. Buttons that open a link are made without
 * an action and passed to the parent menus' opensLink, with a callback that chooses the address.
 */
#include "content/InfoMenus.h"

#include <string>

#include "content/HuntMapContent.h"
#include "content/MenuKit.h"
#include "content/ParentMenus.h"
#include "content/UiBuilding.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "eyespy/UIResetEyeSpy.h"
#include "localization/HuntTierMessages.h"
#include "localization/PurchaseButtonLanguageSwitcher.h"
#include "menus/AppLinks.h"
#include "menus/UIButtonFunctions.h"
#include "progress/AchievementsManager.h"
#include "progress/UITierLockBar.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;

// Black at 60 percent, so a locked button still shows, darkened, through its bar.
const Color kLockColor = Color(0, 0, 0, 0.6f);

// Bronze is open without a look at the record, tier 1 reads the silver flag and any other number
// the gold one. The record is read at each call, so a tier opened during play counts from the next
// tap.
bool tierUnlocked(int tier) {
    const auto& record = AchievementsManager::achievementSaveData;
    return tier == 0 || (tier == 1 ? record.silverTierUnlocked : record.goldTierUnlocked);
}

// The hunt may be null: a tap then stores the tier and closes the window without a reset.
SceneObject& buildRizUru(const MenuKit& kit, UIResetEyeSpy* hunt) {
    MenuWindow window = kit.window("RizUruMenu", {980, 1480}, MenuColor::Blue, "EyeSpyTitle");
    buildHuntMap(kit, window.panel);
    const struct {
        const char* key;
        MenuColor color;
    } tiers[] = {{"Bronze", MenuColor::Orange}, {"Silver", MenuColor::PaleBlue}, {"Gold", MenuColor::Yellow}};
    auto& bars = window.panel.addComponent<UITierLockBar>();
    // Pointers for the handlers to copy, since the window is a local of this function.
    UIButtonFunctions* buttons = &kit.buttons;
    SceneObject* root = &window.root;
    for (int tier = 0; tier < 3; ++tier) {
        const char* lockedKey = huntTierLockedKey(tier);
        // Shared by the button and its bar, which also have the same size, so the bar covers the
        // button exactly. The three tiers sit at y = -300, -470 and -640, which leaves 30 between
        // buttons 140 high.
        const engine::Vec2 place{0, -300.0f - 170.0f * float(tier)};
        kit.button(window.panel, std::string(tiers[tier].key) + "Button", {0.5f, 1}, place, {620, 140},
                   tiers[tier].key, tiers[tier].color, [buttons, hunt, root, tier, lockedKey] {
                       // A locked tier is never stored: the child is told what opens it instead.
                       if (!tierUnlocked(tier)) {
                           buttons->OpenMessageWindow(lockedKey);
                           return;
                       }
                       // Stored before the reset, so that the new tier is in place when the hunt
                       // starts over.
                       buttons->SetTrophyTier(tier);
                       // The page shown now hides that tier's item instead.
                       if (hunt) hunt->ResetEyeSpy();
                       buttons->CloseMenu(*root);
                   });
        // Bronze cannot be locked, so it gets no bar.
        if (tier == 0) continue;
        // A locked tier's bar lies over its button, beside it rather than in it, so that its taps
        // are the bar's own: they say what opens the tier.
        SceneObject& bar =
            uiChild(window.panel, std::string(tiers[tier].key) + "LockBar", {0.5f, 1}, place, {620, 140})
                .object();
        addImage(bar, kLockColor).sprite = kit.pictures.button;
        engine::Button& why = bar.addComponent<engine::Button>();
        kit.clicks(why);
        why.onClick.add([buttons, lockedKey] { buttons->OpenMessageWindow(lockedKey); });
        (tier == 1 ? bars.silverTierBar : bars.goldTierBar) = &bar;
    }
    return window.root;
}

SceneObject& buildHelp(const MenuKit& kit) {
    MenuWindow window = kit.window("HelpMenu", {1000, 1400}, MenuColor::Green, "Help");
    const char* const lines[] = {"MakeSure",    "YourPhone",       "TheBook",
                                 "EnoughLight", "PointCameraHelp", "TapThings"};
    // Matched to the lines by position, so a new line needs its height here too.
    const float heights[] = {90, 80, 120, 80, 240, 200};
    // Top edge of the next row. The first, 90 high, is centred at -230 - 45 = -275, and the next
    // starts 90 + 40 lower, at -360. The sixth ends at -1240, inside the panel's height of 1400.
    float y = -230;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        kit.text(window.panel, lines[i], {0.5f, 1}, {0, y - heights[i] / 2}, {900, heights[i]}, lines[i],
                 Color::white());
        y -= heights[i] + 40;
    }
    return window.root;
}

SceneObject& buildCredits(const MenuKit& kit) {
    MenuWindow window =
        kit.window("CreditsMenu", {1020, MenuKit::kTallestPanel}, MenuColor::Lavender, "CreditsTitle");
    // Heading and who it names; the book's author made it, the rest is the app's own team.
    const struct {
        const char* key;
        // Drawn as written through addLabel, whereas the key goes through kit.text.
        const char* names;
        float height = 52;
    } rows[] = {{"CreatorWriterProducer", "Oren Hale"},
                {"Writers", "Oren Hale"},
                {"Illustrator", "The Muddle Studio"},
                {"ProjectDirector", "The Muddle Studio"},
                {"LeadSoftwareEngineer", "The Muddle Studio"},
                {"SoftwareEngineer", "The Muddle Studio"},
                {"Lead3DArtist", "The Muddle Studio"},
                {"3DArtists", "The Muddle Studio"},
                {"2DArtists", "The Muddle Studio"},
                {"BusinessDevelopment", "The Muddle Studio"},
                {"SoundDesign", "The Muddle Studio"},
                {"SpecialThanks", "Every family who read along"},
                {"LicensedAssets", "", 56},
                {"CreativeCommons", "", 110},
                {"AdditionalSoundEffects", "", 80}};
    // The list is drawn a little smaller than its texts' sizes, so that all of it fits, with a gap
    // between one credit and the next.
    constexpr float kListScale = 0.67f;
    constexpr float kRowGap = 20;
    auto& list = uiChild(window.panel, "List", {0.5f, 1}, {0, -190}, {1180, 1600});
    // With the pivot at the top middle, scaling shrinks the list toward its top edge, which stays
    // 190 below the panel's top.
    list.pivot = {0.5f, 1};
    list.transform().setLocalScale({kListScale, kListScale, 1});
    // In the list's own units, before scaling. A row with names and the default height takes 52 +
    // 8 + 50 + 20 = 130, about 87 on the panel.
    float y = 0;
    for (const auto& row : rows) {
        kit.text(list.object(), row.key, {0.5f, 1}, {0, y - row.height / 2}, {1160, row.height}, row.key,
                 Color::white());
        y -= row.height + 8;
        // A row without names gets neither the label nor the 50 units kept for it.
        if (row.names[0] != '\0') {
            addLabel(
                uiChild(list.object(), std::string(row.key) + "Names", {0.5f, 1}, {0, y - 20}, {1160, 40})
                    .object(),
                row.names, 36, Color::fromBytes(255, 255, 255, 210));
            y -= 50;
        }
        y -= kRowGap;
    }
    return window.root;
}

SceneObject& buildPurchase(const MenuKit& kit, const ParentMenus& parent) {
    MenuWindow window =
        kit.window("PurchaseMenu", {1000, MenuKit::kTallestPanel}, MenuColor::Berry, "Purchase");
    kit.text(window.panel, "GetYourCopy", {0.5f, 1}, {0, -320}, {900, 220}, "GetYourCopy", Color::white());
    auto& switcher = window.panel.addComponent<PurchaseButtonLanguageSwitcher>();
    const struct {
        const char* name;
        const char* link;
    } stores[] = {{"StoreButton", AppLinks::kBookStorePage},
                  {"DutchStoreButton", AppLinks::kBookStorePageDutch}};
    // Both buttons have the same place and size, and the switcher receives them in the table's
    // order.
    for (const auto& store : stores) {
        engine::Button& button = kit.button(window.panel, store.name, {0.5f, 1}, {0, -540}, {560, 150},
                                            "Amazon", MenuColor::Orange, nullptr);
        const std::string link = store.link;
        parent.opensLink(button, [link](UIButtonFunctions& b) { b.SetURLToVisit(link); });
        switcher.purchaseButtons.emplace_back(&button.object());
    }

    kit.text(window.panel, "CheckOutTrilogy", {0.5f, 1}, {0, -760}, {900, 180}, "CheckOutTrilogy",
             Color::white());
    const struct {
        const char* name;
        const char* title;
        MenuColor color;
        void (UIButtonFunctions::*choose)();
    } books[] = {
        {"WondrousDaysButton", "My Wondrous Days", MenuColor::Blue, &UIButtonFunctions::SetB1AppStoreURL},
        {"GlassRiddleButton", "Glass Riddle", MenuColor::Purple, &UIButtonFunctions::SetB3AppStoreURL}};
    for (std::size_t i = 0; i < 2; ++i) {
        // Centres at -230 and 230 leave 60 between the two 400-wide buttons. The title is a child
        // label, inset 20 from either side.
        engine::Button& book =
            kit.button(window.panel, books[i].name, {0.5f, 0}, {-230.0f + 460.0f * float(i), 330}, {400, 420},
                       "", books[i].color, nullptr);
        addLabel(uiChild(book.object(), "Title", {0.5f, 0.5f}, {0, 0}, {360, 300}).object(), books[i].title,
                 56);
        // Copied out so that the callback holds the member pointer itself, not a reference into
        // the local table.
        auto choose = books[i].choose;
        parent.opensLink(book, [choose](UIButtonFunctions& b) { (b.*choose)(); });
    }
    return window.root;
}

// One layout for both wrong-book screens. The callback given to opensLink runs choose, which is
// how the same download button leads to different books.
SceneObject& buildWrongBook(const MenuKit& kit, const ParentMenus& parent, const std::string& name,
                            const std::string& textKey, const std::string& getKey,
                            void (UIButtonFunctions::*choose)()) {
    MenuWindow window = kit.window(name, {1000, 1300}, MenuColor::Red, "WrongApp");
    kit.text(window.panel, "Message", {0.5f, 1}, {0, -420}, {920, 380}, textKey, Color::white());
    kit.text(window.panel, "GetItHere", {0.5f, 1}, {0, -760}, {920, 180}, getKey, Color::white());
    engine::Button& download = kit.button(window.panel, "DownloadButton", {0.5f, 0}, {0, 180}, {520, 150},
                                          "DownloadButton", MenuColor::Green, nullptr);
    parent.opensLink(download, [choose](UIButtonFunctions& b) { (b.*choose)(); });
    return window.root;
}

}  // namespace

InfoMenus buildInfoMenus(const MenuKit& kit, const ParentMenus& parent, UIResetEyeSpy* hunt) {
    InfoMenus out;
    out.rizUru = &buildRizUru(kit, hunt);
    out.help = &buildHelp(kit);
    out.credits = &buildCredits(kit);
    out.purchase = &buildPurchase(kit, parent);
    return out;
}

// Overwrites both pointers. The two screens differ in their names, their text keys and the
// function that picks the address.
void buildWrongBookScreens(const MenuKit& kit, const ParentMenus& parent, SceneObject*& wondrousDays,
                           SceneObject*& glassRiddle) {
    wondrousDays = &buildWrongBook(kit, parent, "WrongBookWondrousDays", "WrongBookWondrousDays",
                                   "GetWondrousDaysHere", &UIButtonFunctions::SetB1AppStoreURL);
    glassRiddle = &buildWrongBook(kit, parent, "WrongBookGlassRiddle", "WrongBookGlassRiddle",
                                  "GetGlassRiddleHere", &UIButtonFunctions::SetB3AppStoreURL);
}

}  // namespace content
