// stickerSaveData.json: the sticker board's layout, fitted to the page's stickers once read.
#include "fuzz/RecordFuzz.h"
#include "stickers/StickerSaveDataClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto loaded = loadRecordFuzz<StickerSaveDataClass>(data, size, "stickerSaveData.json");
    if (!loaded.record) return 0;
    loaded.record->FitTo(StickerSaveDataClass::kStickers);
    fuzzRequire(loaded.record->savedStickers.size() == StickerSaveDataClass::kStickers,
                "the layout fits the page");
    requireRoundTrip(*loaded.record);
    return 0;
}
