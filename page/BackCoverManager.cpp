/*
 * Enabling hides all three scenes, and the argument-free methods then show or hide them one at a
 * time. Page changes go through setPages, which replaces up to two materials of the book and
 * leaves its other slots alone. An unassigned scene or renderer turns the calls that need it into
 * no-ops.
 */
#include "page/BackCoverManager.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& scene, bool shown) {
    if (scene) scene->setActive(shown);
}

}  // namespace

void BackCoverManager::onEnable() {
    show(SceneMasterA, false);
    show(SceneMasterB, false);
    show(SceneMasterC, false);
}

void BackCoverManager::EnableSceneA() {
    show(SceneMasterA, true);
}
void BackCoverManager::DisableSceneA() {
    show(SceneMasterA, false);
}
void BackCoverManager::EnableSceneB() {
    show(SceneMasterB, true);
}
void BackCoverManager::DisableSceneB() {
    show(SceneMasterB, false);
}
void BackCoverManager::EnableSceneC() {
    show(SceneMasterC, true);
}
void BackCoverManager::DisableSceneC() {
    show(SceneMasterC, false);
}

void BackCoverManager::EnablePageA() {
    setPages(MaterialWrittenPage, MaterialPageA);
}
void BackCoverManager::EnablePageB() {
    setPages(MaterialPageB, MaterialWrittenPage);
}

void BackCoverManager::setPages(std::shared_ptr<engine::Material> left,
                                std::shared_ptr<engine::Material> right) {
    if (!BookRenderer) return;
    // This is a local list, so the book changes only when the whole list is handed back at the
    // end.
    std::vector<std::shared_ptr<engine::Material>> slots = BookRenderer->sharedMaterials();
    // A book model with fewer slots keeps what it has; the page slots it lacks are not made up.
    if (slots.size() > kLeftPageSlot) slots[kLeftPageSlot] = std::move(left);
    // Each slot is checked by itself: a book with 2 materials takes the left page at index 1 and
    // skips the right one at index 3.
    if (slots.size() > kRightPageSlot) slots[kRightPageSlot] = std::move(right);
    BookRenderer->setSharedMaterials(std::move(slots));
}
