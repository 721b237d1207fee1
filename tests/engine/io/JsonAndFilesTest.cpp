#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/io/FileAccess.h"
#include "engine/io/JsonRecord.h"

using namespace engine;

namespace {

struct Inner {
    int count = 1;
    MUDDLE_JSON_RECORD(Inner, count)
};

struct Sample {
    bool zebra = true;
    std::string apple = "a";
    float middle = 2.5f;
    std::vector<Inner> items = {Inner{}, Inner{}};
    MUDDLE_JSON_RECORD(Sample, zebra, apple, middle, items)
};

TEST(JsonRecordTest, KeysKeepDeclarationOrderInPrettyAndCompactForm) {
    const Sample s;
    EXPECT_EQ(toJsonText(s, false), R"({"zebra":true,"apple":"a","middle":2.5,"items":[{"count":1},{"count":1}]})");
    const std::string pretty = toJsonText(s, true);
    EXPECT_NE(pretty.find("{\n    \"zebra\": true,\n    \"apple\": \"a\""), std::string::npos);
}

TEST(JsonRecordTest, FloatsAreWrittenInTheirShortestForm) {
    Sample s;
    s.middle = -12.3f;
    EXPECT_NE(toJsonText(s, false).find(R"("middle":-12.3,)"), std::string::npos) << toJsonText(s, false);
    EXPECT_FLOAT_EQ(fromJsonText<Sample>(toJsonText(s))->middle, -12.3f);
}

TEST(JsonRecordTest, MissingOrMistypedKeysKeepDefaultsAndNonRecordsAreNothing) {
    auto partial = fromJsonText<Sample>(R"({"apple":"x","middle":"loud","zebra":false})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->apple, "x");
    EXPECT_FALSE(partial->zebra);
    EXPECT_FLOAT_EQ(partial->middle, 2.5f);
    EXPECT_EQ(partial->items.size(), 2u);
    for (const char* broken : {"", "{", "[1,2]", "42", "not json"}) EXPECT_FALSE(fromJsonText<Sample>(broken)) << broken;
}

class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("muddle-io-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(FileAccessTest, WriteReplacesAtomicallyAndAFailedWriteKeepsTheOldFile) {
    const std::string path = (dir / "settings.json").string();
    EXPECT_FALSE(FileAccess::exists(path));
    EXPECT_FALSE(FileAccess::readAll(path));
    ASSERT_TRUE(FileAccess::writeAll(path, "old"));
    ASSERT_TRUE(FileAccess::writeAll(path, "new"));
    EXPECT_EQ(FileAccess::readAll(path).value(), "new");

    // The temporary file cannot be created: the write fails and the old text survives.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(FileAccess::writeAll(path, "broken"));
    EXPECT_EQ(FileAccess::readAll(path).value(), "new");

    EXPECT_TRUE(FileAccess::remove(path));
    EXPECT_TRUE(FileAccess::remove(path));
    EXPECT_FALSE(FileAccess::exists(path));
}

}  // namespace
