#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine
class RanchGameControllerScript;

// The ranch bottle: the hero catches it by touching it, which scores one and sends it back to
// its entry point to come round again.
class RanchBottleScript : public engine::Component {
public:
    engine::Ref<RanchGameControllerScript> gameController;
    engine::Vec3 startingPosition;
    engine::Ref<engine::Rigidbody> ranchRB;
    engine::Ref<engine::AudioSource> collectSound;

    void onWake() override;
    void onTriggerEnter(engine::Collider& other) override;

    void ResetPosition();
    void Launch(float speed);
};
