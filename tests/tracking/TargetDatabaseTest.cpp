#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "tests/book/TempFolder.h"
#include "tracking/camera/FeatureCache.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/TargetDatabase.h"

namespace {

using tracking::TargetDatabase;
using tracking::TargetDescription;
using tracking::TargetPicture;

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TargetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Page05", "Page06"})
            pictures.push_back({name, book::paintPage(*book::findPage(name), {250, 350})});
    }

    static void expectSameFeatures(const TargetDatabase& a, const TargetDatabase& b) {
        ASSERT_EQ(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a.target(i).featurePoints, b.target(i).featurePoints);
            EXPECT_EQ(a.target(i).followPoints, b.target(i).followPoints);
            EXPECT_EQ(cv::norm(a.target(i).descriptors, b.target(i).descriptors, cv::NORM_HAMMING), 0.0);
        }
    }

    TempFolder temp;
    std::filesystem::path cache = temp.path() / "cache";
    std::vector<TargetPicture> pictures;
};

TEST_F(TargetDatabaseTest, DescribesEachPictureInItsOwnPixelsAndFindsTargetsByName) {
    const auto db = TargetDatabase::build(pictures);
    ASSERT_EQ(db->size(), 2);
    EXPECT_EQ(db->indexOf("Page06"), 1);
    EXPECT_EQ(db->indexOf("Page07"), -1);
    const auto& t = db->target(0);
    EXPECT_EQ(t.pictureSize, cv::Size(250, 350));
    EXPECT_EQ(t.working.rows, TargetDatabase::kWorkingHeight);
    EXPECT_GT(t.featurePoints.size(), 500u);
    EXPECT_EQ(t.descriptors.rows, static_cast<int>(t.featurePoints.size()));
    EXPECT_GT(t.followPoints.size(), 40u);
    for (const cv::Point2f& p : t.featurePoints) {
        EXPECT_GE(p.x, -1.f);
        EXPECT_LE(p.x, 251.f);
        EXPECT_GE(p.y, -1.f);
        EXPECT_LE(p.y, 351.f);
    }
    EXPECT_EQ(db->index().size(), db->target(0).featurePoints.size() + db->target(1).featurePoints.size());
}

// Every view (each scale, head-on and squashed along each slant) maps its features back onto the
// picture: on a plain picture with one dark box, all of them sit on the box's corners, whatever
// the picture's size.
TEST(TargetDescriptionTest, FeaturesOfEveryViewLieOnThePicturesCorners) {
    for (const cv::Size size : {cv::Size(1000, 1400), cv::Size(250, 350), cv::Size(333, 467)}) {
        cv::Mat picture(size, CV_8U, cv::Scalar(128));
        const cv::Rect box(size.width / 4, size.height * 3 / 10, size.width * 9 / 20, size.height * 7 / 20);
        picture(box).setTo(30);
        const TargetDescription d = tracking::describeTarget({"box", picture});
        ASSERT_GE(d.featurePoints.size(), 35u * 4 / 2) << size;
        // A corner is found to about four pixels of the smallest view, a fifth of the working height.
        const float tolerance = 0.045f * static_cast<float>(size.height);
        const cv::Point2f corners[] = {box.tl(), cv::Point2f(box.br().x, box.y), box.br(),
                                       cv::Point2f(box.x, box.br().y)};
        for (const cv::Point2f& p : d.featurePoints) {
            float nearest = std::numeric_limits<float>::max();
            for (const cv::Point2f& c : corners) nearest = std::min(nearest, static_cast<float>(cv::norm(p - c)));
            EXPECT_LT(nearest, tolerance) << size << " feature at " << p;
        }
    }
}

// A faint picture has corners as good as a sharp one's, only weaker: it is described as fully.
TEST_F(TargetDatabaseTest, AFaintPictureIsDescribedAsFullyAsASharpOne) {
    cv::Mat faint;
    pictures[0].picture.convertTo(faint, -1, 0.2, 100);
    const TargetDescription sharp = tracking::describeTarget(pictures[0]);
    const TargetDescription weak = tracking::describeTarget({"faint", faint});
    EXPECT_GE(weak.featurePoints.size(), sharp.featurePoints.size() * 9 / 10);
}

TEST_F(TargetDatabaseTest, ReadsFeaturesBackFromItsCacheAndRecomputesBrokenOnes) {
    const auto fresh = TargetDatabase::build(pictures);
    const auto cold = TargetDatabase::build(pictures, cache);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(cache)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 2u);
    const auto warm = TargetDatabase::build(pictures, cache);
    expectSameFeatures(*fresh, *cold);
    expectSameFeatures(*fresh, *warm);

    // A cut-off file is not trusted.
    std::filesystem::resize_file(files[0], std::filesystem::file_size(files[0]) / 2);
    expectSameFeatures(*fresh, *TargetDatabase::build(pictures, cache));

    // A changed picture is described afresh, not taken for the old one.
    pictures[0].picture = book::paintPage(*book::findPage("Page09"), {250, 350});
    const auto changed = TargetDatabase::build(pictures, cache);
    EXPECT_NE(changed->target(0).featurePoints, fresh->target(0).featurePoints);
}

// A cache file is used only when it is whole and sound; anything else is described afresh.
TEST_F(TargetDatabaseTest, CacheFilesThatDoNotCheckOutAreRebuiltNeverTrusted) {
    const auto fresh = TargetDatabase::build(pictures);
    const TargetDescription& good = fresh->target(0);
    const tracking::FeatureCache files(cache);
    const std::uint64_t key = 42;
    const auto bytes = [](const std::string& s) {
        return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    const std::string sound = tracking::FeatureCache::encode(good, key);
    const auto back = tracking::FeatureCache::decode(bytes(sound));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key, key);
    EXPECT_EQ(back->description.name, "Page05");
    EXPECT_EQ(back->description.featurePoints, good.featurePoints);
    EXPECT_EQ(back->description.featureOrigins, good.featureOrigins);
    EXPECT_EQ(cv::norm(back->description.working, good.working, cv::NORM_INF), 0.0);

    // Descriptions no tracker can use, each written with a valid checksum.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<const char*, std::function<void(TargetDescription&)>>> unsound = {
        {"a feature at NaN", [&](TargetDescription& d) { d.featurePoints[3].x = nan; }},
        {"a corner at infinity",
         [](TargetDescription& d) { d.followPoints[0].y = std::numeric_limits<float>::infinity(); }},
        {"no features",
         [](TargetDescription& d) {
             d.featurePoints.clear();
             d.featureOrigins.clear();
             d.descriptors = cv::Mat(0, 32, CV_8U);
         }},
        {"a feature from no view there is", [](TargetDescription& d) { d.featureOrigins[2].scale = 200; }},
        {"no corners to follow", [](TargetDescription& d) { d.followPoints.clear(); }},
        {"a feature far off the picture", [](TargetDescription& d) { d.featurePoints[0].x = 1e6f; }},
        {"a zero scale", [](TargetDescription& d) { d.workingScale = 0; }},
        {"a picture of no size",
         [](TargetDescription& d) {
             d.pictureSize = {0, 350};
         }},
        {"a working image of another size",
         [](TargetDescription& d) { d.working = cv::Mat(100, 100, CV_8U); }},
    };
    for (const auto& [what, spoil] : unsound) {
        TargetDescription bad = good;
        bad.working = good.working.clone();
        spoil(bad);
        EXPECT_FALSE(tracking::FeatureCache::decode(bytes(tracking::FeatureCache::encode(bad, key)))) << what;
    }
    // Damaged bytes: cut short, one bit flipped, nothing at all; and sound files of the format
    // before this one (whose features had no origins) and after it.
    std::string cut = sound.substr(0, sound.size() / 2), flipped = sound;
    flipped[sound.size() / 3] ^= 4;
    const auto ofVersion = [&](std::uint32_t version) {
        std::string file = sound.substr(0, sound.size() - sizeof(std::uint64_t));
        std::memcpy(file.data() + 8, &version, sizeof version);
        const std::uint64_t checksum = tracking::FeatureCache::hash(bytes(file));
        return file.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    };
    std::uint32_t version = 0;
    std::memcpy(&version, sound.data() + 8, sizeof version);
    ASSERT_TRUE(tracking::FeatureCache::decode(bytes(ofVersion(version)))) << "resealed as it was";
    for (const std::string& damaged : {cut, flipped, std::string(), ofVersion(version - 1), ofVersion(version + 1)})
        EXPECT_FALSE(tracking::FeatureCache::decode(bytes(damaged))) << damaged.size();

    // In the cache folder: a damaged file, or a sound one of another target under this target's
    // name, is not used; the target is described again and the file replaced by a sound one.
    const auto cold = TargetDatabase::build(pictures, cache);
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        if (entry.path().filename().string().rfind("Page05-", 0) == 0) file = entry.path();
    ASSERT_FALSE(file.empty());
    const std::uint64_t realKey = tracking::FeatureCache::decode(bytes(*readText(file)))->key;
    TargetDescription spoiled = good;
    spoiled.featurePoints[0].y = nan;
    for (const std::string& planted : {flipped, tracking::FeatureCache::encode(cold->target(1), realKey),
                                       tracking::FeatureCache::encode(spoiled, realKey)}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << planted;
        expectSameFeatures(*fresh, *TargetDatabase::build(pictures, cache));
        EXPECT_TRUE(files.load("Page05", realKey));
    }
}

// A library keeps few working images: the others are drawn again when a check asks for them, the
// same pixels as those its features were found on, and a page is still found by them.
class TargetLibraryTest : public ::testing::Test {
protected:
    static constexpr int kTargets = TargetDatabase::kMaxBookTargets + 2;

    void SetUp() override {
        for (int n = 0; n < kTargets; ++n) {
            recipes.push_back({"T" + std::to_string(n), static_cast<std::uint64_t>(n) + 1,
                               [this, n] { ++draws[static_cast<std::size_t>(n)]; return picture(n); }});
            pictures.push_back({"T" + std::to_string(n), picture(n)});
        }
    }

    static cv::Mat picture(int n) {
        cv::Mat p(140, 100, CV_8UC3, cv::Scalar(230, 220, 210));
        cv::RNG rng(static_cast<std::uint64_t>(n) + 1);
        for (int i = 0; i < 40; ++i)
            cv::rectangle(p, cv::Rect(rng.uniform(0, 90), rng.uniform(0, 130), rng.uniform(4, 30), rng.uniform(4, 30)),
                          cv::Scalar(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 256)), cv::FILLED);
        return p;
    }
    int drawsOf(int n) const { return draws[static_cast<std::size_t>(n)].load(); }

    std::vector<std::atomic<int>> draws = std::vector<std::atomic<int>>(kTargets);
    std::vector<tracking::TargetRecipe> recipes;
    std::vector<TargetPicture> pictures;
    TempFolder temp;
};

TEST_F(TargetLibraryTest, KeepsTheWorkingImagesAskedForLastAndDrawsTheOthersAgain) {
    const auto library = TargetDatabase::build(recipes);
    const auto keepingAll = TargetDatabase::build(pictures);
    ASSERT_EQ(drawsOf(3), 1);

    // Its pages keep their best features only, and let go of what they were chosen by.
    const TargetDescription whole = tracking::describeTarget(pictures[7]);
    EXPECT_LT(library->target(7).featurePoints.size(), whole.featurePoints.size());
    EXPECT_EQ(library->target(7).featureOrigins.capacity(), 0u);
    const int workingBytes = TargetDatabase::kWorkingHeight * TargetDatabase::kWorkingHeight * 100 / 140;
    EXPECT_LT(library->memoryBytes() + (kTargets - 1) * std::size_t(workingBytes), keepingAll->memoryBytes());
    EXPECT_EQ(cv::norm(library->working(3), keepingAll->working(3), cv::NORM_INF), 0.0);
    EXPECT_EQ(library->working(3).rows, TargetDatabase::kWorkingHeight);
    library->working(3);
    EXPECT_EQ(drawsOf(3), 2) << "kept once drawn";
    for (int n = 10; n < 10 + static_cast<int>(TargetDatabase::kKeptWorkingImages); ++n) library->working(n);
    library->working(3);
    EXPECT_EQ(drawsOf(3), 3) << "let go after as many others";

    tracking::PageDetector detector(library);
    cv::Mat seen(480, 640, CV_8U, cv::Scalar(128));
    cv::Mat page, greyPage;
    cv::resize(picture(40), page, {200, 280}, 0, 0, cv::INTER_AREA);
    cv::cvtColor(page, greyPage, cv::COLOR_BGR2GRAY);
    cv::Mat placed = seen(cv::Rect(200, 100, 200, 280));
    greyPage.copyTo(placed);
    const auto found = detector.detect(seen);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->target, 40);
    EXPECT_EQ(cv::norm(library->working(40), keepingAll->working(40), cv::NORM_INF), 0.0);
}

// With a cache folder, a working image is read back from the target's file instead of drawn; a
// file gone since is drawn again.
TEST_F(TargetLibraryTest, ReadsWorkingImagesBackFromTheCacheFolder) {
    const std::filesystem::path cache = temp.path() / "cache";
    const auto library = TargetDatabase::build(recipes, cache);
    const auto keepingAll = TargetDatabase::build(pictures);
    EXPECT_EQ(cv::norm(library->working(5), keepingAll->working(5), cv::NORM_INF), 0.0);
    EXPECT_EQ(drawsOf(5), 1);
    std::filesystem::remove(tracking::FeatureCache(cache).fileFor("T6", TargetDatabase::descriptionKey(recipes[6])));
    EXPECT_EQ(cv::norm(library->working(6), keepingAll->working(6), cv::NORM_INF), 0.0);
    EXPECT_EQ(drawsOf(6), 2);
}

}  // namespace
