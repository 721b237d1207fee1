/*
 * Passes one accepted tap to two animators under the same trigger name.
 */
#include "page/B06_Lenore.h"

void B06_Lenore::onTap() {
    if (!IsClickable) return;
    if (Lenore) Lenore->setTrigger("ClickLenore");
    if (Pencil) Pencil->setTrigger("ClickLenore");
}
