#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

// Page 23's toy: every two seconds of game time it lets out one of its first three characters.
class ballEmmitter : public engine::Component {
public:
    static constexpr float kEmitInterval = 2;

    std::vector<engine::Prefab> characters;
    float timing = 0;
    float timer = 0;
    int CharacterToInstantiate = 0;

    void onStart() override;
    void onUpdate() override;
};
