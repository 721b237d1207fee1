#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MatchItGameManager;

// On the Divaz-Iz pause panel: whichever way the panel opens (its button or a lost page), the
// board stops judging taps until the game resumes.
class MatchItPauseController : public engine::Component {
public:
    engine::Ref<MatchItGameManager> manager;

    void onEnable() override;
};
