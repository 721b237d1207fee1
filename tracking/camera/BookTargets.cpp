/*
 * Offers the book's pages to the tracker as named targets, either as recipes that paint on demand
 * or as finished pictures. The recipes feed both the database built at run time and the feature
 * file written ahead of it, so the two work from the same names and keys.
 */
#include "tracking/camera/BookTargets.h"

#include <string_view>
#include <system_error>

#include "book/BookContent.h"
#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "engine/io/CacheFolder.h"
#include "tracking/camera/FeatureCache.h"
#include "tracking/camera/FeaturePack.h"

namespace tracking {

std::vector<TargetRecipe> bookTargets() {
    std::vector<TargetRecipe> recipes;
    for (const book::BookPage& page : book::bookPages()) {
        // The painter draws a page from its fields and the painting code; the book's content key
        // stands for the code, the name for the rest (pages are looked up by name).
        const std::uint64_t key = FeatureCache::hash(
            {reinterpret_cast<const std::uint8_t*>(page.target.data()), page.target.size()},
            book::bookContentKey());
        // The lambda refers to the page instead of copying it, so the book's page list has to
        // outlive the recipes.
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
    // Joining "features" to an empty path would name a folder in the current directory, so an
    // empty path is passed on as it is.
    return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / "features";
}

std::filesystem::path shippedFeatureFile() {
    constexpr const char* kName = "book.features";
    std::error_code ec;
    // With an error code passed in, an unreadable link sets ec instead of throwing.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(kName) : self.parent_path() / kName;
}

std::shared_ptr<const TargetDatabase> bookTargetDatabase(const std::filesystem::path& cacheDir,
                                                         const std::filesystem::path& shippedFile) {
    return TargetDatabase::build(bookTargets(), cacheDir, shippedFile);
}

bool writeBookFeatures(const std::filesystem::path& file) {
    const std::vector<TargetRecipe> recipes = bookTargets();
    const auto database = TargetDatabase::build(recipes);
    std::vector<CachedTarget> targets;
    // Recipe i is paired with database target i, which relies on the database keeping the recipes'
    // order.
    for (std::size_t i = 0; i < recipes.size(); ++i)
        targets.push_back({TargetDatabase::descriptionKey(recipes[i]), database->target(static_cast<int>(i))});
    return FeaturePack(std::move(targets)).write(file);
}

}  // namespace tracking
