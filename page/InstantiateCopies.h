#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

// One copy of each template, in order: as a child of `owner`'s object keeping the template's
// local placement, or at that object's world position and rotation as a root of the scene.
void instantiateCopies(engine::Component& owner, const std::vector<engine::Prefab>& templates, bool asChild);
