/*
 * Builds the photo button with a camera icon drawn in code, a synthesised shutter sound and a
 * full-screen white flash, and ties them to one PhotoButtonScript. A click on the button does
 * nothing but call TakePhoto on that script, which holds pointers to the button, the page master,
 * the audio source, the clip and the flash image.
 */
#include "content/PhotoContent.h"

#include "content/UiBuilding.h"
#include "content/assets/SoundCanvas.h"
#include "content/assets/SpritePainter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "photo/PhotoButtonScript.h"

namespace content {
namespace {

using engine::Color;

const Color kButtonColor = Color::fromBytes(116, 185, 255);

// A camera: its body, the lens in a ring and the shutter button on top.
std::shared_ptr<engine::Sprite> cameraIcon() {
    SpritePainter painter(128);
    const Color white = Color::white();
    painter.fill(SpritePainter::box({0.5f, 0.45f}, {0.36f, 0.24f}, 0.06f), white);
    painter.fill(SpritePainter::box({0.36f, 0.72f}, {0.1f, 0.05f}, 0.02f), white);
    // Painted in the button's own colour, so it looks like a hole in the white body. The smaller
    // white disc then leaves a ring 0.15 - 0.09 = 0.06 wide.
    painter.fill(SpritePainter::circle({0.5f, 0.45f}, 0.15f), kButtonColor);
    painter.fill(SpritePainter::circle({0.5f, 0.45f}, 0.09f), white);
    return painter.sprite();
}

// A shutter: two short clicks of noise, the second softer, as the blades open and close.
std::shared_ptr<engine::AudioClip> shutterSound() {
    SoundCanvas canvas(0.16, 41);
    SoundCanvas::Note click;
    click.wave = SoundCanvas::Wave::Noise;
    click.length = 0.03;
    click.amplitude = 0.9f;
    click.envelope = {0.001f, 0.02f, 0.2f, 0.01f};
    canvas.add(click);
    // Only start and loudness change, so both clicks share wave, length and envelope.
    click.start = 0.08;
    click.amplitude = 0.6f;
    canvas.add(click);
    return std::make_shared<engine::AudioClip>("Photo/Shutter", canvas.finish(0.7f), SoundCanvas::kSampleRate);
}

}  // namespace

void buildPhotoButton(engine::SceneObject& menus, engine::SceneObject& master, std::shared_ptr<engine::AudioMixer> mixer) {
    engine::SceneObject& button = uiChild(menus, "PhotoButton", {0, 1}, {110, -300}, {170, 170}).object();
    addImage(button, kButtonColor);
    engine::Image& icon = addImage(uiChild(button, "Icon", {0.5f, 0.5f}, {0, 0}, {130, 130}).object(), Color::white());
    icon.sprite = cameraIcon();
    icon.raycastTarget = false;
    // The script and its sound sit beside the button, not on it, so deactivating the button leaves
    // them active.
    engine::SceneObject& photo = menus.createChild("Photo");
    auto& script = photo.addComponent<PhotoButtonScript>();
    script.photoButton = &button;
    script.master = &master;
    auto& shutter = photo.addComponent<engine::AudioSource>();
    shutter.playOnAwake = false;
    // The shutter can still be heard while the audio listener is paused.
    shutter.ignoreListenerPause = true;
    if (mixer) shutter.outputAudioMixerGroup = mixer->findGroup("SoundEffects");
    script.shutter = &shutter;
    script.shutterSound = shutterSound();
    auto& click = button.addComponent<engine::Button>();
    click.onClick.add([&script] { script.TakePhoto(); });
    // Under the hunt's display and every menu window; the flash goes over everything.
    button.setAsFirstSibling();

    engine::SceneObject& flash = uiChild(menus, "PhotoFlash", {0.5f, 0.5f}, {0, 0}, {0, 0}).object();
    fillParent(flash);
    engine::Image& white = addImage(flash, Color(1, 1, 1, 0));
    // Keeps the full-screen image from catching taps meant for the menus.
    white.raycastTarget = false;
    flash.setActive(false);
    script.flash = &white;
}

}  // namespace content
