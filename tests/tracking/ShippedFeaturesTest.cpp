/*
 * Checks that a pack of ready-made target descriptions can stand in for drawing and describing the
 * pages. Each recipe's draw callback counts its calls, so the count tells whether a build had to
 * paint, and a database built without a pack is the measure for the features. A target whose key
 * matches the pack is served from it; the rest go to the cache folder and are painted only when
 * that has nothing either. The first fixture tries the real pack on rendered camera views, the
 * second writes small two-page packs, sound and spoiled, into a temporary folder.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "tests/book/TempFolder.h"
#include "tests/tracking/CameraFixture.h"
#include "tracking/camera/FeaturePack.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/TargetDatabase.h"

namespace {

using tracking::FeaturePack;
using tracking::TargetDatabase;
using tracking::TargetRecipe;

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    // FeaturePack::write leaves its file read-only, and such a file could not be opened for
    // writing. Removing it first makes way for a new one; a missing file is no error here.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// The span only points into s, so the string must outlive every use of it.
std::span<const std::uint8_t> asBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

void expectSameFeatures(const TargetDatabase& a, const TargetDatabase& b) {
    // A failed ASSERT leaves this helper only and the calling test runs on; here it keeps the loop
    // from indexing past the end of b.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a.target(i).name, b.target(i).name);
        EXPECT_EQ(a.target(i).featurePoints, b.target(i).featurePoints) << a.target(i).name;
        EXPECT_EQ(a.target(i).followPoints, b.target(i).followPoints) << a.target(i).name;
        // A Hamming norm of 0 means that not one descriptor bit differs; the points above are
        // likewise compared without tolerance.
        EXPECT_EQ(cv::norm(a.target(i).descriptors, b.target(i).descriptors, cv::NORM_HAMMING), 0.0);
        EXPECT_EQ(cv::norm(a.target(i).working, b.target(i).working, cv::NORM_INF), 0.0);
    }
}

class ShippedBookFeaturesTest : public CameraFixture {};

// What the build ships for the book is what the app would describe today: every page comes from
// it (none is painted, nothing is written to the user's cache), with the same features and the
// same detections as a database described afresh.
TEST_F(ShippedBookFeaturesTest, GiveTheSameDetectionsAsFreshlyDescribedPages) {
    TempFolder temp;
    std::vector<TargetRecipe> recipes = tracking::bookTargets();
    int painted = 0;
    // The capture copies the old callback before the assignment replaces it, so the wrapper calls
    // the original and not itself. The counter is held by reference and must outlive the recipes.
    for (TargetRecipe& r : recipes)
        r.draw = [&painted, draw = r.draw] {
            ++painted;
            return draw();
        };
    const auto shipped = TargetDatabase::build(recipes, temp.path() / "cache", MUDDLE_SHIPPED_FEATURES);
    EXPECT_EQ(painted, 0);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "cache"));

    const auto fresh = TargetDatabase::build(pictures());
    expectSameFeatures(*fresh, *shipped);

    auto r = renderer();
    tracking::PageDetector fromShipped(shipped), fromFresh(fresh);
    // The fixed seed gives the same rendered views on every run.
    cv::RNG rng(17);
    // Every third page is enough: i = 0, 3, 6 are seen with 0, 120 and 240 as the third view
    // argument, so the views differ as well as the pages.
    for (int i = 0; i < fresh->size(); i += 3) {
        const auto seen = r.render(i, view(0.7, 30, 40.0 * i, 5), rng);
        cv::Mat grey;
        cv::cvtColor(seen.image, grey, cv::COLOR_BGR2GRAY);
        const auto a = fromShipped.detect(grey), b = fromFresh.detect(grey);
        ASSERT_TRUE(a && b) << fresh->target(i).name;
        EXPECT_EQ(a->target, b->target);
        // Both detectors get the same grey image and should hold the same features, so the
        // mappings must agree exactly, not just closely.
        EXPECT_EQ(cv::norm(a->pictureToImage, b->pictureToImage, cv::NORM_INF), 0.0) << fresh->target(i).name;
    }
}

class ShippedFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Page05", "Page06"}) {
            const cv::Mat picture = book::paintPage(*book::findPage(name), {250, 350});
            // The key comes from the painted pixels. The callback's copy of the Mat shares those
            // pixels and keeps them alive after this loop; drawing only counts and hands them
            // back.
            recipes.push_back({name, TargetDatabase::pictureKey(picture), [this, picture] {
                                   ++painted;
                                   return picture;
                               }});
        }
        fresh = TargetDatabase::build(recipes);
        // Building the reference database drew the pages too; the tests count from zero after it.
        painted = 0;
    }

    // A pack of these descriptions under these keys.
    FeaturePack packOf(const std::vector<std::uint64_t>& keys) const {
        // Target i is stored under keys[i], so keys needs at least as many entries as fresh has
        // targets. The descriptions stay good whatever the keys, which lets a test make a stale
        // pack by altering a key alone.
        std::vector<tracking::CachedTarget> targets;
        for (int i = 0; i < fresh->size(); ++i) targets.push_back({keys[i], fresh->target(i)});
        return FeaturePack(std::move(targets));
    }
    std::vector<std::uint64_t> todaysKeys() const {
        return {TargetDatabase::descriptionKey(recipes[0]), TargetDatabase::descriptionKey(recipes[1])};
    }

    // Members are initialised in the order declared, and the two paths below are built from temp,
    // so it must stay above them.
    TempFolder temp;
    std::filesystem::path shipped = temp.path() / "book.features", cache = temp.path() / "cache";
    std::vector<TargetRecipe> recipes;
    std::shared_ptr<const TargetDatabase> fresh;
    int painted = 0;
};

TEST_F(ShippedFeaturesTest, ASoundFileServesEveryTargetAndStaysAsItWas) {
    ASSERT_TRUE(packOf(todaysKeys()).write(shipped));
    const std::string before = readBytes(shipped);
    using std::filesystem::perms;
    // The mask keeps just the three write bits; none set means that neither owner, group nor
    // others may write.
    EXPECT_EQ(std::filesystem::status(shipped).permissions() & (perms::owner_write | perms::group_write | perms::others_write),
              perms::none);
    const auto db = TargetDatabase::build(recipes, cache, shipped);
    EXPECT_EQ(painted, 0);
    EXPECT_FALSE(std::filesystem::exists(cache));
    expectSameFeatures(*fresh, *db);
    EXPECT_EQ(readBytes(shipped), before);

    // Made again over its read-only self (as a rebuild does), it is replaced.
    ASSERT_TRUE(packOf({1, 2}).write(shipped));
    EXPECT_NE(readBytes(shipped), before);
}

// A shipped file made for other pages or by another describer, or damaged, is not used for what
// it does not soundly hold: those targets come from the user's cache (or are described and kept
// there), as though nothing had been shipped.
TEST_F(ShippedFeaturesTest, AStaleOrDamagedFileIsRefusedForTheUsersCache) {
    const std::string sound = packOf(todaysKeys()).encode();
    std::string flipped = sound, otherVersion = sound;
    // Xor with 8 changes a single bit of the middle byte and leaves the length alone.
    flipped[sound.size() / 2] ^= 8;
    otherVersion[8] = static_cast<char>(otherVersion[8] + 1);
    const std::uint64_t key0 = todaysKeys()[0], key1 = todaysKeys()[1];
    struct Case {
        const char* what;
        std::string bytes;
        int paintedWithEmptyCache;  // targets the file does not serve
    };
    // With key0 + 1 the second key still matches, so only Page05 is painted: 1. Xor with 77 spoils
    // both keys: 2. Damaged bytes also cost both pages, even where much of the file is intact,
    // because a pack that fails to decode serves nothing.
    const Case cases[] = {
        {"the first page changed since", packOf({key0 + 1, key1}).encode(), 1},
        {"another describer", packOf({key0 ^ 77, key1 ^ 77}).encode(), 2},
        {"a flipped byte", flipped, 2},
        {"cut short", sound.substr(0, sound.size() - 100), 2},
        {"only its header", sound.substr(0, 16), 2},
        {"another format", otherVersion, 2},
        {"empty", std::string(), 2},
        {"trailing bytes", sound + "x", 2},
    };
    for (const Case& c : cases) {
        // The warm build of the previous case found both pages without painting; left in place,
        // its cache would hide what this file fails to serve.
        std::filesystem::remove_all(cache);
        writeBytes(shipped, c.bytes);
        painted = 0;
        const auto cold = TargetDatabase::build(recipes, cache, shipped);
        EXPECT_EQ(painted, c.paintedWithEmptyCache) << c.what;
        expectSameFeatures(*fresh, *cold);
        // Once kept in the user's cache, they are read from there.
        painted = 0;
        const auto warm = TargetDatabase::build(recipes, cache, shipped);
        EXPECT_EQ(painted, 0) << c.what;
        expectSameFeatures(*fresh, *warm);
        // Refusing a file must not repair, replace or delete it.
        EXPECT_EQ(readBytes(shipped), c.bytes) << c.what;
    }
    EXPECT_FALSE(FeaturePack::decode(asBytes(flipped)));
    EXPECT_FALSE(FeaturePack::read(temp.path() / "missing.features"));
    painted = 0;
    // With neither a cache folder nor a pack to read, both pages have to be painted.
    TargetDatabase::build(recipes, {}, temp.path() / "missing.features");
    EXPECT_EQ(painted, 2);
}

}  // namespace
