#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/PrimitiveType.h"

namespace engine {
class SceneObject;
}

namespace content {

// A simple figure for a page scene: one built-in mesh with a bright material of its own.
engine::SceneObject& addFigure(engine::SceneObject& parent, const std::string& name, engine::PrimitiveType mesh,
                               engine::Color color, engine::Vec3 position, engine::Vec3 scale);

}  // namespace content
