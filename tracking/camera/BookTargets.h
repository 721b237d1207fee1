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

// The page features the build made, shipped beside the running program as "book.features"
// (in the current folder when the program's own path cannot be read, as in a browser).
std::filesystem::path shippedFeatureFile();

// The database of every page target of the book. Features come from the shipped file where it
// holds them for today's pages and describer; with a cache folder, the others are kept there
// between runs, and a start with them all in either paints no page.
std::shared_ptr<const TargetDatabase> bookTargetDatabase(const std::filesystem::path& cacheDir = {},
                                                         const std::filesystem::path& shippedFile = {});

// Describes every page of the book and writes the features to ship (`file`, read-only).
bool writeBookFeatures(const std::filesystem::path& file);

}  // namespace tracking
