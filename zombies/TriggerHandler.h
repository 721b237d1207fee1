#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZombieMovement;

// A volume at one end of a zombie's path: a zombie walking in turns it round.
class TriggerHandler : public engine::Component {
public:
    static constexpr const char* kZombieTag = "zombie";

    bool pos1 = false;
    bool pos2 = false;
    engine::Ref<ZombieMovement> ZombController;

    void onTriggerEnter(engine::Collider& other) override;
};
