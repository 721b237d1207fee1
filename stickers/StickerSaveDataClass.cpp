/*
 * Resizes the saved layout to the page's sticker count, reporting any change.
 */
#include "stickers/StickerSaveDataClass.h"

bool StickerSaveDataClass::FitTo(std::size_t count) {
    if (savedStickers.size() == count) return false;
    savedStickers.resize(count);
    return true;
}
