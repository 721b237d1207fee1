#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {
class SceneObject;
}

// Puts a zombie's hit effect where the zombie was hit: each time the effect is switched on it
// moves to the zombie's body, which goes home right after, so the burst stays on the spot.
class ZombieHitEffect : public engine::Component {
public:
    engine::Ref<engine::SceneObject> zombieBody;
    // From the body's feet to where the burst starts (world units).
    engine::Vec3 offset;

    void onEnable() override;
};
