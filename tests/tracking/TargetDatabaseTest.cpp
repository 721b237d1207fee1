#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "book/BookPages.h"
#include "tests/book/TempFolder.h"
#include "book/PagePainter.h"
#include "tracking/camera/TargetDatabase.h"

namespace {

using tracking::TargetDatabase;
using tracking::TargetPicture;

class TargetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Page05", "Page06"}) pictures.push_back({name, book::paintPage(*book::findPage(name), {250, 350})});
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

}  // namespace
