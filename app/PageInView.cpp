/*
 * Each question is answered by a fresh walk over the direct children of "Master"; no result is
 * kept between calls, so a page name is only as current as its call.
 */
#include "app/PageInView.h"

#include "app/UIPageTargetBehavior.h"
#include "engine/core/SceneObject.h"

std::string PageInView::shownPage(const engine::SceneObject& master) {
    for (std::size_t i = 0; i < master.childCount(); ++i) {
        const engine::SceneObject& page = master.child(i);
        // The count is tested first because child(0) needs a child. With two scenes active, the
        // earlier target wins.
        if (page.childCount() > 0 && page.child(0).activeInHierarchy()) return page.name();
    }
    return {};
}

engine::SceneObject* PageInView::target(const engine::SceneObject& master, const std::string& page) {
    if (page.empty()) return nullptr;
    for (std::size_t i = 0; i < master.childCount(); ++i)
        if (master.child(i).name() == page) return &master.child(i);
    return nullptr;
}

bool PageInView::isGamePage(const engine::SceneObject& master, const std::string& page) {
    const engine::SceneObject* found = target(master, page);
    const auto* behaviour = found ? found->getComponent<UIPageTargetBehavior>() : nullptr;
    return behaviour && behaviour->isGame;
}
