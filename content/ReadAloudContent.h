#pragma once

#include <memory>

class UIButtonFunctions;

namespace engine {
class AudioMixer;
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// The read-aloud: marks over each printed word of every page that prints a line of the story
// (under its page target, so they follow the page), the read-aloud button in the top left
// corner and the caption along the bottom of the "Menus" canvas, and the reader with its voice.
void buildReadAloud(engine::Scene& scene, engine::SceneObject& master, engine::SceneObject& menus,
                    UIButtonFunctions& buttons, std::shared_ptr<engine::AudioMixer> mixer);

}  // namespace content
