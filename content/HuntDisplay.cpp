/*
 * Builds the hunt's display as one hidden object tree and hands its parts to two scripts on the
 * root, which do the work later. The pre-game window holds a magnifying glass, and the indicator
 * is built inside its lens slot, so that it starts over the lens and is set moving when Play is
 * pressed. The selector's buttons store a tier and reset the page through the second script. The
 * scripts and click handlers hold plain pointers and references into the tree, so the parts must
 * live as long as they are used.
 */
#include "content/HuntDisplay.h"

#include <string>

#include "content/HuntAnimations.h"
#include "content/HuntUi.h"
#include "content/UiBuilding.h"
#include "content/assets/HuntPictures.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "eyespy/UIResetEyeSpy.h"
#include "eyespy/UITrophyTierIndicator.h"
#include "localization/HuntTierMessages.h"
#include "menus/UIButtonFunctions.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;

const Color kWindowColor = Color::fromBytes(255, 250, 240, 240);
const Color kPlayColor = Color::fromBytes(0, 184, 148);
const char* const kTierKeys[] = {"Bronze", "Silver", "Gold"};

// Puts the travelling parts of the indicator under one moving object, so that moving it carries
// lens, icon, frame and stars together. Pictures that vary by tier or hint get no sprite here; the
// choices are handed over as arrays at the end.
void buildIndicator(UITrophyTierIndicator& indicator, SceneObject& lensSlot, const HuntPictures& pictures) {
    SceneObject& moving = uiChild(lensSlot, "TopMidIndicator", {0.5f, 0.5f}, {0, 0}, {200, 200}).object();
    indicator.topMidIndicatorTransform = &moving;
    indicator.topMidIndicatorStarFrame = &addPicture(moving, "StarFrame", {0.5f, 0.5f}, {0, -125}, {240, 90});
    indicator.topMidIndicatorStarFrame->preserveAspect = false;
    indicator.topMidIndicatorLens = &addPicture(moving, "Lens", {0.5f, 0.5f}, {0, 0}, {200, 200});
    indicator.topMidIndicatorIcon = &addPicture(moving, "Icon", {0.5f, 0.5f}, {0, 0}, {130, 130});
    SceneObject& starRow = uiChild(moving, "Stars", {0.5f, 0.5f}, {0, -125}, {210, 70}).object();
    for (std::size_t i = 0; i < 3; ++i) {
        SceneObject& slot = uiChild(starRow, "Star" + std::to_string(i + 1), {0.5f, 0.5f},
                                    {-70.0f + 70.0f * float(i), 0}, {64, 64})
                                .object();
        // Empty, glow and star are added in this order so that the star ends up on top.
        addPicture(slot, "Empty", {0.5f, 0.5f}, {0, 0}, {60, 60}, pictures.emptyStar);
        engine::Image& glow = addPicture(slot, "Glow", {0.5f, 0.5f}, {0, 0}, {84, 84}, pictures.glow);
        indicator.starGlows[i] = &glow.object();
        engine::Image& star = addPicture(slot, "Star", {0.5f, 0.5f}, {0, 0}, {60, 60});
        star.object().addComponent<engine::Animator>().setController(fallInPlaceController(220));
        indicator.stars[i] = &star;
    }
    indicator.checkMark =
        &addPicture(moving, "CheckMark", {0.5f, 0.5f}, {75, 75}, {70, 70}, pictures.checkMark).object();
    // The arrays are indexed by tier, 0 for bronze to 2 for gold, the same number that the
    // selector passes to SetTrophyTier.
    for (std::size_t tier = 0; tier < 3; ++tier) {
        indicator.lensSprites[tier] = pictures.lenses[tier];
        indicator.handleSprites[tier] = pictures.handles[tier];
        indicator.starFrameSprites[tier] = pictures.starFrames[tier];
        indicator.starSprites[tier] = pictures.stars[tier];
    }
    // iconSprites must have room for as many entries as hintIcons; the index is the same in both.
    for (std::size_t i = 0; i < pictures.hintIcons.size(); ++i)
        indicator.iconSprites[i] = pictures.hintIcons[i];
}

// A locked tier's lock: the button under it cannot be chosen, and a tap on it says what opens it.
SceneObject& lockOver(SceneObject& plate, int tier, UIButtonFunctions& buttons, const HuntPictures& pictures) {
    // The click handler keeps the key as a bare pointer, so it has to point at text that lives as
    // long as the button.
    const char* key = huntTierLockedKey(tier);
    // Fully transparent and as large as the plate, so it takes the taps that would otherwise reach
    // the choice button.
    engine::Button& lock = addSpriteButton(plate, "Lock", {0.5f, 0.5f}, {0, 0}, {210, 210}, Color(1, 1, 1, 0),
                                           pictures.round);
    // Decoration alone: with touches off, a tap on the drawn lock goes to the lock button.
    addPicture(lock.object(), "Picture", {0.5f, 0.5f}, {0, 0}, {120, 120}, pictures.lock).raycastTarget = false;
    lock.onClick.add([&buttons, key] { buttons.OpenMessageWindow(key); });
    return lock.object();
}

// Makes one button per tier and gives the indicator the parts it works on. Bronze hands over just
// its button and plate object; silver and gold hand over the button, the plate's image, the text
// and the lock, since those two are the tiers that can be locked.
SceneObject& buildTierSelector(SceneObject& window, UITrophyTierIndicator& indicator, UIResetEyeSpy& curtains,
                               UIButtonFunctions& buttons, const HuntPictures& pictures) {
    SceneObject& selector = uiChild(window, "TierSelector", {0.5f, 0.5f}, {0, -40}, {760, 260}).object();
    addImage(selector, Color::fromBytes(223, 230, 233, 250)).sprite = pictures.round;
    for (int tier = 0; tier < 3; ++tier) {
        engine::Button& choice = addSpriteButton(selector, std::string(kTierKeys[tier]) + "Button",
                                                 {0.5f, 0.5f}, {-240.0f + 240.0f * float(tier), 0},
                                                 {220, 220}, Color(1, 1, 1, 0), pictures.round);
        // The choice is stored, then the page shows that tier's item.
        choice.onClick.add([tier, &buttons, &curtains] {
            // tier is copied into the handler; a reference would point at a loop variable that is
            // gone by the time of the tap.
            buttons.SetTrophyTier(tier);
            curtains.ResetEyeSpy();
        });
        // The plate's own picture is in its metal: the selector shows it untinted while open.
        engine::Image& plate = addPicture(choice.object(), "Plate", {0.5f, 0.5f}, {0, 0}, {210, 210},
                                          pictures.plates[std::size_t(tier)]);
        // With touches off, a tap on the plate reaches the choice button that holds it.
        plate.raycastTarget = false;
        SceneObject& text = uiChild(plate.object(), "Text", {0.5f, 0.5f}, {0, 0}, {200, 80}).object();
        addTranslatedLabel(text, kTierKeys[tier], kHuntTextColor);
        SceneObject* lock = tier > 0 ? &lockOver(plate.object(), tier, buttons, pictures) : nullptr;
        if (tier == 0) {
            indicator.bronzeButton = &choice;
            indicator.bronzePlate = &plate.object();
        } else if (tier == 1) {
            indicator.silverButton = &choice;
            indicator.silverPlate = &plate;
            indicator.silverText = &text;
            indicator.silverLock = lock;
        } else {
            indicator.goldButton = &choice;
            indicator.goldPlate = &plate;
            indicator.goldText = &text;
            indicator.goldLock = lock;
        }
    }
    selector.setActive(false);
    return selector;
}

}  // namespace

HuntDisplay buildHuntDisplay(SceneObject& menus, UIButtonFunctions& buttons, const HuntPictures& pictures) {
    SceneObject& hud = addScreenArea(menus, "EyeSpyUI");
    auto& indicator = hud.addComponent<UITrophyTierIndicator>();
    auto& curtains = hud.addComponent<UIResetEyeSpy>();
    curtains.tierIndicatorScript = &indicator;

    indicator.topMidAnchorTransform = &uiChild(hud, "TopMidAnchor", {0.5f, 1}, {0, -120}, {10, 10}).object();

    SceneObject& window = uiChild(hud, "PregameWindow", {0.5f, 0.5f}, {0, 60}, {860, 1060}).object();
    addImage(window, kWindowColor).sprite = pictures.round;
    indicator.pregameWindow = &window;
    addTranslatedLabel(uiChild(window, "Title", {0.5f, 1}, {0, -90}, {800, 130}).object(), "EyeSpyTitle",
                       kHuntTitleColor);
    addTranslatedLabel(uiChild(window, "FindItem", {0.5f, 1}, {0, -230}, {800, 150}).object(), "FindItem",
                       kHuntTextColor);
    addTranslatedLabel(uiChild(window, "Hint", {0.5f, 1}, {0, -350}, {800, 80}).object(), "Hint",
                       kHuntTextColor);

    SceneObject& glass = uiChild(window, "MagnifyingGlass", {0.5f, 0.5f}, {0, -20}, {340, 340}).object();
    // The handle comes first, so that the lens is drawn over it and the icon over the lens.
    indicator.handleSprite = &addPicture(glass, "Handle", {0.5f, 0.5f}, {150, -70}, {170, 170});
    indicator.lensSprite = &addPicture(glass, "Lens", {0.5f, 0.5f}, {-20, 20}, {260, 260});
    indicator.iconSprite = &addPicture(glass, "Icon", {0.5f, 0.5f}, {-20, 20}, {170, 170});
    // The slot has the lens's own offset, so the indicator starts right over the middle of the
    // lens.
    SceneObject& lensSlot = uiChild(glass, "LensSlot", {0.5f, 0.5f}, {-20, 20}, {200, 200}).object();
    indicator.windowMagnifyingLensTransform = &lensSlot;
    buildIndicator(indicator, lensSlot, pictures);

    // The tier shown on the window's button opens the selector.
    SceneObject& selector = buildTierSelector(window, indicator, curtains, buttons, pictures);
    curtains.tierSelectorDropdown = &selector;
    engine::Button& tiers = addSpriteButton(window, "TierButton", {0.5f, 0}, {-190, 130}, {320, 130},
                                            kHuntTitleColor, pictures.round);
    addTranslatedLabel(uiChild(tiers.object(), "Text", {0.5f, 0.5f}, {0, 0}, {300, 110}).object(),
                       "Trophies");
    tiers.onClick.add([&selector] { selector.setActive(!selector.activeSelf()); });
    // Lit when a find opens a tier; put out when the selector opens.
    indicator.tierChoiceIndicators.emplace_back(
        &addNewItemMarker(tiers.object(), {150, 55}, pictures.marker, &selector));
    indicator.buttonFunctions = &buttons;

    engine::Button& play =
        addSpriteButton(window, "PlayButton", {0.5f, 0}, {190, 130}, {320, 130}, kPlayColor, pictures.round);
    addTranslatedLabel(uiChild(play.object(), "Text", {0.5f, 0.5f}, {0, 0}, {300, 110}).object(), "Play");
    play.onClick.add([&indicator, &window] {
        // The indicator starts inside the window, so it is set moving before the window around it
        // is hidden.
        indicator.MoveIndicator();
        window.setActive(false);
    });

    hud.setActive(false);
    return {&indicator, &curtains};
}

}  // namespace content
