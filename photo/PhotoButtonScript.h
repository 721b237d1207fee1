#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class SceneObject;
}  // namespace engine

// The camera button of the main screen: keeps a photo of what the screen shows without the
// app's buttons, and says so with a short white flash and a shutter sound. The photo stays on
// the device, so no gate stands before it. Game pages have their own buttons in that corner, so
// the camera button is away while one is shown.
class PhotoButtonScript : public engine::Component {
public:
    static constexpr float kFlashSeconds = 0.35f;
    static constexpr float kFlashStrength = 0.85f;

    engine::Ref<engine::SceneObject> photoButton;
    engine::Ref<engine::SceneObject> master;  // the page targets' parent ("Master")
    engine::Ref<engine::Image> flash;  // a white image over the whole screen, hidden at rest
    engine::Ref<engine::AudioSource> shutter;
    std::shared_ptr<engine::AudioClip> shutterSound;

    void TakePhoto();

    void onUpdate() override;

private:
    double flashLeft_ = 0;
};
