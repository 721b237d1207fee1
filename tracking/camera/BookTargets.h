#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "tracking/camera/TargetDatabase.h"

namespace tracking {

// The pictures of every page target of the book, drawn by the book library.
std::vector<TargetPicture> bookTargetPictures();

// Where the features of the book's targets are kept between runs: a folder in the system's
// temporary folder (they are recomputed when it is cleared).
std::filesystem::path defaultFeatureCacheDir();

// The database of every page target of the book. With a cache folder, the targets' features are
// kept there between runs.
std::shared_ptr<const TargetDatabase> bookTargetDatabase(const std::vector<TargetPicture>& pictures,
                                                        const std::filesystem::path& cacheDir = {});

}  // namespace tracking
