#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

// One stamp of the title page: which picture, how high it is drawn and where it lies. Kept in
// memory only.
class BookOneStickerClass {
public:
    bool Exists = false;
    int StickerType = 0;
    int SortingOrder = 0;
    engine::Vec3 Position;
    engine::Quat Rotation = engine::Quat::identity();
};
