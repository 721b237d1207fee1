#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Mirrors a screen layout for a language read from the right. Each time its object is shown in
// such a language, every rectangle below it trades sides across its parent's vertical middle
// (anchors, pivot and position) and every label's alignment trades left for right, so that a row
// of displays and each title beside its value read from the right; shown again in a language
// read from the left, the layout trades back.
class RightToLeftMirror : public engine::Component {
public:
    static bool readsRightToLeft(std::string_view language);

    void onEnable() override;

private:
    void mirrorBelow();

    bool mirrored_ = false;
};
