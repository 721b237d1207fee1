#pragma once

#include "engine/core/Component.h"

// On each ketchup or mustard splat: the splat is gone as soon as its page is hidden.
class SplatterDestroyScript : public engine::Component {
public:
    void DestroySelf();

    void onDisable() override;
};
