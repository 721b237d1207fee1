#pragma once

#include <string>

namespace engine {
class SceneObject;
}

// Which page scene is shown, read from "Master" (its children are the page targets, each with its
// page scene as first child), for the buttons that belong to the page's screen.
class PageInView {
public:
    // The target of the page whose scene is shown; empty for none.
    static std::string shownPage(const engine::SceneObject& master);
    // The page target of that name under "Master"; null for none.
    static engine::SceneObject* target(const engine::SceneObject& master, const std::string& page);
    // Whether the page holds a game (its own screen, with its own buttons in the corners).
    static bool isGamePage(const engine::SceneObject& master, const std::string& page);
};
