#include "engine/photo/FolderPictureSaver.h"

#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/frontend/PngFile.h"
#include "engine/photo/PictureFolder.h"

// The browser keeps the person's pictures where their downloads go: each photo is offered as a PNG
// download (or to the phone's share sheet, where the browser has one), named by its stem. Any
// other folder is one of the app's own file system (a headless run's data folder's Pictures),
// written as on the desktop.

namespace engine {

std::string FolderPictureSaver::picturesFolder(const Environment&) { return "/pictures"; }

std::optional<std::string> FolderPictureSaver::save(const PixelImage& picture, const std::string& stem) {
    if (folder_ != picturesFolder()) return PictureFolder::keep(folder_, picture, stem);
    if (picture.empty() || stem.empty() || stem.find('/') != std::string::npos) return std::nullopt;
    const std::string name = stem + ".png";
    const std::string scratch = "/tmp/" + name;
    if (!PngFile::write(scratch, picture)) return std::nullopt;
    std::vector<char> bytes;
    {
        std::ifstream in(scratch, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(scratch.c_str());
    if (bytes.empty()) return std::nullopt;
    const int offered = EM_ASM_INT({ return Module.browser.offerPicture(UTF8ToString($0), HEAPU8.slice($1, $1 + $2)); },
                                   name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    if (!offered) return std::nullopt;
    return name + " (downloads)";
}

}  // namespace engine
