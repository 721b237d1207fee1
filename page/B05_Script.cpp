/*
 * Counts accepted taps in i to decide which of them also reach the hat; enabling restarts the
 * count.
 */
#include "page/B05_Script.h"

void B05_Script::onEnable() {
    IsClickable = true;
    i = 0;
}

void B05_Script::onTap() {
    if (!IsClickable) return;
    if (bunny) bunny->setTrigger("poke");
    ++i;
    // i runs 1, 2, 3 and then back to 0, so the second tap of each round stops here.
    if (i == 2) return;
    if (hat) hat->setTrigger("hat");
    if (i == 3) i = 0;
}

void B05_Script::JumpAAudio() {
    if (JumpA) JumpA->play();
}

void B05_Script::JumpCAudio() {
    if (JumpC) JumpC->play();
}
