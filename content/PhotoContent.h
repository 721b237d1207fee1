#pragma once

#include <memory>

namespace engine {
class AudioMixer;
class SceneObject;
}  // namespace engine

namespace content {

// The camera button in the top left corner of the "Menus" canvas, under the read-aloud button,
// with its shutter sound and the white flash that lies over everything else; away on game pages.
void buildPhotoButton(engine::SceneObject& menus, engine::SceneObject& master,
                      std::shared_ptr<engine::AudioMixer> mixer);

}  // namespace content
