#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct MenuKit;
struct ParentMenus;

// The settings window with its two tabs: basic (sound, music, language, credits) and advanced
// (what a lost page does, privacy policy, support, delete data); and the language window its
// language button opens. Returns the settings window.
engine::SceneObject& buildSettingsMenus(const MenuKit& kit, const ParentMenus& parent,
                                        engine::SceneObject& credits);

}  // namespace content
