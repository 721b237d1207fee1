#pragma once

#include <cstddef>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "stickers/StickerClass.h"

// The sticker board's layout (stickerSaveData.json): entry k belongs to sticker k of the page.
class StickerSaveDataClass {
public:
    static constexpr const char* kFileName = "/stickerSaveData.json";
    static constexpr std::size_t kStickers = 18;

    std::vector<StickerClass> savedStickers = std::vector<StickerClass>(kStickers);

    // Gives the record exactly `count` entries: a file written for fewer stickers gains unplaced
    // ones, and entries beyond the page's stickers, which no sticker could show, are dropped.
    // Returns whether the count had to change.
    bool FitTo(std::size_t count);

    MUDDLE_JSON_RECORD(StickerSaveDataClass, savedStickers)
};
