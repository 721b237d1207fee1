/*
 * Lists a folder's pictures as recipes without decoding them. Each file is read whole to hash it
 * into a key and its header is checked; the recipe gets the file name, the key and a function that
 * decodes the picture when called. Files that fail either check go to `skipped`, which is added to
 * and not cleared.
 */
#include "tracking/camera/FolderTargets.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "tracking/camera/FeatureCache.h"
#include "tracking/camera/ImageFile.h"

namespace tracking {

namespace {

// Far above any picture the tracker would be given as a target.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

std::optional<std::string> readBytes(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // On failure file_size gives a huge value, so ec has to be looked at before size is used.
    if (ec || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that cannot be opened, or has become shorter since its size was taken, fails here.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool isPictureName(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp";
}

}  // namespace

std::vector<TargetRecipe> FolderTargets::read(const std::filesystem::path& folder, std::vector<std::string>& skipped) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && isPictureName(entry.path())) files.push_back(entry.path());
    // Directory order is unspecified. Sorting goes by characters, so page10.png comes before
    // page2.png.
    std::sort(files.begin(), files.end());
    std::vector<TargetRecipe> recipes;
    for (const std::filesystem::path& file : files) {
        const std::optional<std::string> bytes = readBytes(file);
        if (!bytes || !ImageFile::sizeOf(file)) {
            skipped.push_back(file.string() + ": " + (bytes ? "not a PNG, JPEG or BMP picture" : "cannot be read"));
            continue;
        }
        const std::uint64_t key =
            FeatureCache::hash({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, kMaxSide);
        // The path is captured by value because the function outlives this loop; the bytes read
        // for the key are not kept.
        recipes.push_back({file.filename().string(), key, [file] {
                               std::string problem;
                               cv::Mat picture = ImageFile::read(file, false, problem, kMaxSide);
                               if (picture.empty()) throw std::runtime_error(file.string() + ": " + problem);
                               return picture;
                           }});
    }
    return recipes;
}

}  // namespace tracking
