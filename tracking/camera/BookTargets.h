#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "tracking/camera/TargetDatabase.h"
#include "tracking/camera/TargetRecipe.h"

namespace tracking {

// Every page target of the book, keyed by the book's content: each picture is painted by the
// book library only when it is asked for.
std::vector<TargetRecipe> bookTargets();

// The pictures of every page target of the book, all painted now.
std::vector<TargetPicture> bookTargetPictures();

// Where the features of the book's targets are kept between runs: the user's cache folder
// (they are recomputed when it is cleared). Empty when there is no such folder.
std::filesystem::path defaultFeatureCacheDir();

// The database of every page target of the book. With a cache folder, the targets' features are
// kept there between runs, and a start with them all there paints no page.
std::shared_ptr<const TargetDatabase> bookTargetDatabase(const std::filesystem::path& cacheDir = {});

}  // namespace tracking
