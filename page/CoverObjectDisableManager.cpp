/*
 * Swaps flat pictures for models by switching renderers on and off, so the objects themselves stay
 * active. Each figure has its own pair of calls, and enabling puts the cover in its starting
 * state.
 */
#include "page/CoverObjectDisableManager.h"

namespace {

void show(const engine::Ref<engine::Renderer>& renderer, bool shown) {
    if (renderer) renderer->setEnabled(shown);
}

}  // namespace

void CoverObjectDisableManager::onEnable() {
    StartScene();
}

void CoverObjectDisableManager::showFlatHorse(bool shown) {
    for (const auto& piece : horse2D) show(piece, shown);
}

// Hides both forms of the horse, unlike ResetScene, so no horse is drawn until a later call shows
// one.
void CoverObjectDisableManager::StartScene() {
    showFlatHorse(false);
    show(Oren2D, true);
    show(Oren3D, false);
    show(Horse3D, false);
}

void CoverObjectDisableManager::EnableHorse3D() {
    showFlatHorse(false);
    show(Horse3D, true);
}

void CoverObjectDisableManager::DisableHorse3D() {
    showFlatHorse(true);
    show(Horse3D, false);
}

void CoverObjectDisableManager::EnableOren3D() {
    show(Oren2D, false);
    show(Oren3D, true);
}

void CoverObjectDisableManager::DisableOren3D() {
    show(Oren2D, true);
    show(Oren3D, false);
}

void CoverObjectDisableManager::ResetScene() {
    showFlatHorse(true);
    show(Oren2D, true);
    show(Oren3D, false);
    show(Horse3D, false);
}
