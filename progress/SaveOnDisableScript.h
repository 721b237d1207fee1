#pragma once

#include "engine/core/Component.h"

// Saves the achievement record whenever its object is hidden: put on a menu, it writes what the
// menu's displays marked as presented once the menu closes.
class SaveOnDisableScript : public engine::Component {
public:
    void onDisable() override;
};
