#include "tracking/camera/BookTargets.h"

#include <string_view>

#include "book/BookContent.h"
#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "engine/io/CacheFolder.h"
#include "tracking/camera/FeatureCache.h"

namespace tracking {

std::vector<TargetRecipe> bookTargets() {
    std::vector<TargetRecipe> recipes;
    for (const book::BookPage& page : book::bookPages()) {
        // The painter draws a page from its fields and the painting code; the book's content key
        // stands for the code, the name for the rest (pages are looked up by name).
        const std::uint64_t key = FeatureCache::hash(
            {reinterpret_cast<const std::uint8_t*>(page.target.data()), page.target.size()},
            book::bookContentKey());
        recipes.push_back({page.target, key, [&page] { return book::paintPage(page); }});
    }
    return recipes;
}

std::vector<TargetPicture> bookTargetPictures() {
    std::vector<TargetPicture> pictures;
    for (const book::BookPage& page : book::bookPages())
        pictures.push_back({page.target, book::paintPage(page)});
    return pictures;
}

std::filesystem::path defaultFeatureCacheDir() {
    const std::string folder = engine::CacheFolder::defaultPath();
    return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / "features";
}

std::shared_ptr<const TargetDatabase> bookTargetDatabase(const std::filesystem::path& cacheDir) {
    return TargetDatabase::build(bookTargets(), cacheDir);
}

}  // namespace tracking
