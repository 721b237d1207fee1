#pragma once

#include "engine/render/PrimitiveType.h"
#include "engine/render/Renderer.h"

namespace engine {

// A character's body. The desktop front end shows a stand-in primitive with its materials.
class SkinnedMeshRenderer : public Renderer {
public:
    PrimitiveType mesh = PrimitiveType::Capsule;
};

}  // namespace engine
