#include "photo/PhotoButtonScript.h"

#include <algorithm>

#include "app/PageInView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/photo/Photos.h"
#include "engine/ui/Image.h"

void PhotoButtonScript::TakePhoto() {
    // The overlay canvases are left out of the photo, so the flash may start in the same frame.
    if (!engine().system<engine::Photos>().takePhoto()) return;
    if (shutter && shutterSound) shutter->playOneShot(shutterSound);
    flashLeft_ = kFlashSeconds;
    if (flash) {
        flash->object().setActive(true);
        flash->color.a = kFlashStrength;
    }
}

void PhotoButtonScript::onUpdate() {
    if (photoButton && master) photoButton->setActive(!PageInView::isGamePage(*master, PageInView::shownPage(*master)));
    if (flashLeft_ <= 0) return;
    // Unscaled: a photo taken while a game is paused flashes all the same.
    flashLeft_ = std::max(0.0, flashLeft_ - time().unscaledDeltaTime());
    if (!flash) return;
    flash->color.a = kFlashStrength * static_cast<float>(flashLeft_ / kFlashSeconds);
    if (flashLeft_ <= 0) flash->object().setActive(false);
}
