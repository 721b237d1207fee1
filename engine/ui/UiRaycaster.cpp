/*
 * Builds the list of visible graphics and answers point queries from it. Root canvases are sorted,
 * then each one's object tree is walked depth first to give the drawing order. A raycast walks
 * that list backwards and filters it, so what is drawn last is hit first, and the topmost graphic
 * is simply the first hit. Nothing is cached: each query walks the scene again.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A parent's graphics go in before its children's, so children draw over it. An inactive object
// ends the walk for its whole subtree.
void collect(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    for (Graphic* g : object.getComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (SceneObject* child : object.children()) collect(*child, out);
}
}  // namespace

std::vector<Graphic*> UiRaycaster::graphicsInDrawOrder(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : engine.findObjectsOfType<Canvas>()) {
        const SceneObject* parent = canvas->object().parent();
        // A canvas nested under another is reached by the walk from its root; listing it here too
        // would collect its graphics twice.
        if (!parent || !parent->getComponentInParent<Canvas>()) roots.push_back(canvas);
    }
    // Stable, so canvases with equal sorting order keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> out;
    for (const Canvas* canvas : roots) collect(canvas->object(), out);
    return out;
}

std::vector<Graphic*> UiRaycaster::raycastAll(const Engine& engine, Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    const std::vector<Graphic*> drawn = graphicsInDrawOrder(engine);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* g = *it;
        // A graphic that is no target, or whose canvas groups let rays through, is skipped without
        // hiding what lies beneath it.
        if (!g->raycastTarget || !CanvasGroup::effectOn(g->object()).blocksRaycasts) continue;
        const RectTransform* rect = g->rectTransform();
        if (rect && rect->containsScreenPoint(screenPoint)) hits.push_back(g);
    }
    return hits;
}

Graphic* UiRaycaster::topmost(const Engine& engine, Vec2 screenPoint) {
    const auto hits = raycastAll(engine, screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
