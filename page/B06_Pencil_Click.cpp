/*
 * Relays animation events to the pencil script through PencilReady, which its onTap checks.
 */
#include "page/B06_Pencil_Click.h"

void B06_Pencil_Click::PencilOff() {
    if (PencilScript) PencilScript->PencilReady = false;
}

void B06_Pencil_Click::PencilOn() {
    if (PencilScript) PencilScript->PencilReady = true;
}
