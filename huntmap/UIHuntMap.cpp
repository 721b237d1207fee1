/*
 * Marks each page of the map as found or still hiding, and counts the finds, from the achievements
 * record and each page's hidden item for the current tier. Refresh does this in one pass when the
 * map is enabled; a record that changes while it is shown needs another Refresh, since onUpdate
 * only fills in missing pictures.
 */
#include "huntmap/UIHuntMap.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "eyespy/HiddenItemScene.h"
#include "eyespy/HiddenItemScript.h"
#include "progress/AchievementsManager.h"

namespace {

const engine::Color kFoundTint(1, 1, 1, 0.45f);

// The hint icon of an item: its person for a special item, else its type.
int hintIconOf(const HiddenItemScript& item) {
    // specialType is the icon index itself, while other items start after the three people:
    // typeIndex() 1 gives icon 3.
    return item.trophyType == HiddenItemScript::Type::Special ? static_cast<int>(item.specialType)
                                                               : item.typeIndex() + 2;
}

}  // namespace

void UIHuntMap::onEnable() { Refresh(); }

void UIHuntMap::onUpdate() {
    if (!pagePicture) return;
    for (MapPage& page : pages)
        if (page.picture && !page.picture->sprite) {
            page.picture->sprite = pagePicture(page.target);
            return;
        }
}

void UIHuntMap::Refresh() {
    const AchievementSaveDataClass& record = AchievementsManager::achievementSaveData;
    // A record without the expected shape counts as tier 0 with nothing found; the same test below
    // keeps Star from being asked about it.
    const int tier = record.HasExpectedShape() ? record.currentTrophyTier : 0;
    found_ = 0;
    for (MapPage& page : pages) {
        const engine::SceneObject* hidden = page.hunt ? page.hunt->hiddenObjects[static_cast<std::size_t>(tier)].get() : nullptr;
        const HiddenItemScript* item = hidden ? hidden->getComponent<HiddenItemScript>() : nullptr;
        const bool found = item && record.HasExpectedShape() &&
                           record.Star(tier, item->typeIndex(), item->starPosition).collected;
        found_ += found ? 1 : 0;
        if (page.found) page.found->setActive(found);
        // A page with no item for the tier shows neither tick nor badge.
        if (page.hiding) page.hiding->setActive(item && !found);
        if (page.hint && item) {
            const int icon = hintIconOf(*item);
            page.hint->sprite = icon >= 0 && icon < static_cast<int>(hintIcons.size()) ? hintIcons[static_cast<std::size_t>(icon)] : nullptr;
        }
        if (page.picture) page.picture->color = found ? kFoundTint : engine::Color::white();
    }
    if (count) count->text = std::to_string(found_) + "/" + std::to_string(pages.size());
}
