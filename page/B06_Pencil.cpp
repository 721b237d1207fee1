/*
 * A tap must pass both IsClickable and PencilReady before either animator is triggered.
 */
#include "page/B06_Pencil.h"

void B06_Pencil::onTap() {
    if (!IsClickable || !PencilReady) return;
    if (Lenore) Lenore->setTrigger("ClickPencil");
    if (Pencil) Pencil->setTrigger("ClickPencil");
}
