#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "tracking/camera/FeatureIndex.h"
#include "tracking/camera/TargetDescription.h"
#include "tracking/camera/TargetRecipe.h"
#include "tracking/camera/WorkingImageCache.h"

namespace tracking {

// Every page target the tracker can recognise, with one index over all their features.
class TargetDatabase {
public:
    // Describes each target once. A target's description is taken from the shipped features
    // (`shippedFile`, read-only) when they hold it under the target's key, else from the cache
    // folder, where descriptions are kept, keyed by the target's picture key and the describer's
    // settings, and read back instead of recomputed; a target's picture is drawn only when its
    // description is in neither. What the shipped file serves is not copied into the cache.
    static std::shared_ptr<const TargetDatabase> build(const std::vector<TargetRecipe>& recipes,
                                                       const std::filesystem::path& cacheDir = {},
                                                       const std::filesystem::path& shippedFile = {});
    // Pictures at hand, keyed by their pixels.
    static std::shared_ptr<const TargetDatabase> build(const std::vector<TargetPicture>& pictures,
                                                       const std::filesystem::path& cacheDir = {});

    // A key of the describer's version and settings; part of every cache key.
    static std::uint64_t describerKey();
    // The key a target's description is kept under: its picture key and the describer's.
    static std::uint64_t descriptionKey(const TargetRecipe& recipe);
    // A key of a picture's pixels and shape.
    static std::uint64_t pictureKey(const cv::Mat& picture);

    const std::vector<TargetDescription>& targets() const { return targets_; }
    const TargetDescription& target(int index) const { return targets_.at(static_cast<std::size_t>(index)); }
    int size() const { return static_cast<int>(targets_.size()); }
    // -1 when there is no target of that name.
    int indexOf(std::string_view name) const;
    const FeatureIndex& index() const { return index_; }
    // Target `index`'s picture in grey at the working resolution, which the checks of a found or
    // followed page compare the image with. A database of a few targets (a book) keeps them all;
    // a library keeps only those asked for last and makes the others again when asked for (read
    // back from the cache folder, or drawn).
    cv::Mat working(int index) const;
    // The bytes the targets' descriptions and the index hold, and the working images kept.
    std::size_t memoryBytes() const;

    // Working resolution: pictures are described at this height, the size of a page that fills
    // a 480-line camera image.
    static constexpr int kWorkingHeight = 480;
    // Databases of up to this many targets (a book) keep every feature of their targets and
    // every working image. A larger one (a library) keeps its targets' best features only (see
    // LibraryFeatureChoice) and the working images of kKeptWorkingImages, the targets' asked for
    // last.
    static constexpr int kMaxBookTargets = 64;
    static constexpr std::size_t kKeptWorkingImages = 8;

private:
    enum class Pictures { Drawn, AtHand };
    static std::shared_ptr<const TargetDatabase> build(const std::vector<TargetRecipe>& recipes,
                                                       const std::filesystem::path& cacheDir,
                                                       const std::filesystem::path& shippedFile, Pictures pictures);

    std::vector<TargetDescription> targets_;
    FeatureIndex index_;
    // Per target of a library, what makes its working image again; empty when every image is kept.
    std::vector<std::function<cv::Mat()>> workingAgain_;
    mutable WorkingImageCache recentWorking_{kKeptWorkingImages};
};

// Describes one picture (what build() does for each).
TargetDescription describeTarget(const TargetPicture& picture);

}  // namespace tracking
