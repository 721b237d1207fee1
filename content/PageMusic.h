#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class MainAudioManager;

namespace content {

// The app's three music sources and the manager of the main music, in the main scene.
MainAudioManager& buildMusic(engine::Scene& scene);

// Gives every page scene that has music of its own (gameplay on the game pages, find-it on the
// hunt pages) its music component, handing over to and from `mainMusic`.
void addPageMusic(engine::SceneObject& master, MainAudioManager& mainMusic);

}  // namespace content
