#pragma once

#include <functional>
#include <string>

#include "engine/photo/PictureSaver.h"

namespace engine {

// PNG files in a folder (see PictureFolder). In the browser the person's pictures folder stands
// for their downloads.
class FolderPictureSaver : public PictureSaver {
public:
    using Environment = std::function<const char*(const char* name)>;

    explicit FolderPictureSaver(std::string folder) : folder_(std::move(folder)) {}

    // The user's pictures folder: XDG_PICTURES_DIR, else the one named in
    // $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), else ~/Pictures; empty
    // without a home folder. `environment` reads variables (std::getenv by default).
    static std::string picturesFolder(const Environment& environment = {});

    const std::string& folder() const { return folder_; }
    std::optional<std::string> save(const PixelImage& picture, const std::string& stem) override;

private:
    std::string folder_;
};

}  // namespace engine
