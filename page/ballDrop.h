#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

// A character let out by page 23's toy: it sets off at playSpeed and is caught by a tap while it
// passes through the catch zone.
class ballDrop : public engine::Component {
public:
    static constexpr float kZoneHalfSize = 1;

    float playSpeed = 0;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::SceneObject> buttonZone;

    void onStart() override;
    void onTap() override;
    // Hidden with its page, a character is gone: a page shown again starts without it.
    void onDisable() override;
};
