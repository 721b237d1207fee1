#include "tracking/camera/BookTargets.h"

#include <system_error>

#include "book/BookPages.h"
#include "book/PagePainter.h"

namespace tracking {

std::vector<TargetPicture> bookTargetPictures() {
    std::vector<TargetPicture> pictures;
    for (const book::BookPage& page : book::bookPages()) pictures.push_back({page.target, book::paintPage(page)});
    return pictures;
}

std::filesystem::path defaultFeatureCacheDir() {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path() : temp / "muddle-target-features";
}

std::shared_ptr<const TargetDatabase> bookTargetDatabase(const std::vector<TargetPicture>& pictures,
                                                        const std::filesystem::path& cacheDir) {
    return TargetDatabase::build(pictures, cacheDir);
}

}  // namespace tracking
