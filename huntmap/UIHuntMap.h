#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HiddenItemScene;

namespace engine {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

// The map of the hunt in the Riz Uru window: every hunt page as a small picture, marked with
// whether the chosen tier's item on it has been found (a tick, the picture faded) or still hides
// there (its hint icon), so a child knows which pages to look at next. It reads the record and
// the pages' own hidden items each time the window opens.
class UIHuntMap : public engine::Component {
public:
    struct MapPage {
        std::string target;
        engine::Ref<HiddenItemScene> hunt;       // the page's hidden objects, one per tier
        engine::Ref<engine::Image> picture;      // the small picture of the page
        engine::Ref<engine::SceneObject> found;  // the tick, shown once the item is found
        engine::Ref<engine::SceneObject> hiding; // the hint badge, shown while it still hides
        engine::Ref<engine::Image> hint;         // the icon on that badge
    };
    std::vector<MapPage> pages;
    // Felix, Mira, Oren, glasses, horse, horseshoe, top hat: the hunt's hint icons.
    std::array<std::shared_ptr<engine::Sprite>, 7> hintIcons;
    engine::Ref<engine::Label> count;  // "3/15": the chosen tier's finds
    // The small picture of a page, asked for once per page while the map is shown, one page a
    // frame (painting all fifteen at once would hold up the frame the window opens in).
    std::function<std::shared_ptr<engine::Sprite>(const std::string& target)> pagePicture;

    void Refresh();
    // How many pages' items of the chosen tier are found.
    int foundCount() const { return found_; }

    void onEnable() override;
    void onUpdate() override;

private:
    int found_ = 0;
};
