/*
 * Taps are dropped while IsClickable is false; otherwise one trigger goes to both animators,
 * skipping an unassigned one.
 */
#include "page/B03Script.h"

namespace {
constexpr const char* kPokeTrigger = "poke";
}

void B03Script::onTap() {
    if (!IsClickable) return;
    if (mira) mira->setTrigger(kPokeTrigger);
    if (hat) hat->setTrigger(kPokeTrigger);
}

void B03Script::SoundA() {
    if (hatA) hatA->play();
}

void B03Script::SoundB() {
    if (hatB) hatB->play();
}
