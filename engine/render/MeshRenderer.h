#pragma once

#include "engine/render/PrimitiveType.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one of the built-in meshes with the object's transform.
class MeshRenderer : public Renderer {
public:
    PrimitiveType mesh = PrimitiveType::Box;
};

}  // namespace engine
