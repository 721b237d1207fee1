#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quat.h"

class PieEmitter;

// One launcher: its animation's firing moment calls Launch or ExtraLaunch (animation events of
// those names on the animator of the same object), which shoot a favour from just above it.
class LaunchPie : public engine::Component {
public:
    static constexpr const char* kLaunchEvent = "Launch";
    static constexpr const char* kExtraLaunchEvent = "ExtraLaunch";
    // How far above the launcher a favour starts.
    static constexpr float kLaunchHeight = 0.225f;

    int pieType = 0;
    std::vector<engine::Prefab> pies;
    engine::Ref<PieEmitter> launcherScript;

    void onWake() override;

    engine::Routine Launch();
    engine::Routine ExtraLaunch();

private:
    // Draws the favour type of this launch into pieType.
    void drawPieType();
    bool launching() const;
    // The copy of the drawn favour above the launcher, with the template's rotation or the given one.
    void createPie(const engine::Quat* rotation);
};
