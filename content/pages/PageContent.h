#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

// Fills the page scene of a page target (the "Scene" child of the target under "Master") with its
// figures and their tap behaviours. False, with nothing built, for targets this does not cover.
bool buildPageContent(const std::string& targetName, engine::SceneObject& pageScene);

// The page targets that buildPageContent fills.
const std::vector<std::string>& pageContentTargets();

}  // namespace content
