#pragma once

#include "engine/io/JsonRecord.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

// One sticker of the sticker board as the layout file keeps it.
class StickerClass {
public:
    // Placed on the page.
    bool exists = false;
    // Higher is drawn on top; 0 for a sticker that is not on the page.
    int sortingOrder = 0;
    engine::Vec3 position;
    engine::Quat rotation = engine::Quat::identity();

    MUDDLE_JSON_RECORD(StickerClass, exists, sortingOrder, position, rotation)
};
