/*
 * Draws an index from 0 to 4; an empty slot keeps the renderer's current material.
 */
#include "page/S49_TempTest.h"

#include "engine/core/Random.h"

void S49_TempTest::onStart() {
    number = random().range(0, static_cast<int>(materialLR.size()));
    if (rend && materialLR[static_cast<std::size_t>(number)])
        rend->setSharedMaterial(materialLR[static_cast<std::size_t>(number)]);
}
