#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tracking/camera/TargetRecipe.h"

namespace tracking {

// The pictures of a folder (PNG, JPEG, BMP, in file-name order) as page targets named by their
// file names, each keyed by its file's bytes, so that with their features cached none is
// decoded. A picture is read (brought down to kMaxSide on its longer side) only when it must be
// described; one that cannot be read then throws std::runtime_error saying which.
class FolderTargets {
public:
    static constexpr int kMaxSide = 1400;

    // The folder's pictures; files that are no picture (no PNG, JPEG or BMP header) are left out
    // and named in `skipped`, with why.
    static std::vector<TargetRecipe> read(const std::filesystem::path& folder, std::vector<std::string>& skipped);
};

}  // namespace tracking
