/*
 * Checks how records become JSON text and come back, and how files holding such records are
 * written, read, kept aside and guarded. The JSON tests work in memory: a record goes through
 * toJsonText, and readJsonRecord returns it with a list of the fields that fell back to their
 * defaults. The file tests share a fixture that gives each one an empty folder, and build up from
 * FileAccess's whole-file writes to RecordFile, which loads records and moves unusable files aside
 * as KeptCopies. The last test takes and frees the lock on a data folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileAccess.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/KeptCopies.h"
#include "engine/io/RecordFile.h"

using namespace engine;

namespace {

// The default of 1, not 0, shows whether a list entry was padded with a default record or merely
// zeroed.
struct Inner {
    int count = 1;
    MUDDLE_JSON_RECORD(Inner, count)
};

// The fields are deliberately out of alphabetical order, so a writer that sorts its keys fails.
// The list starts with two entries, which makes two its fixed length when a file is read.
struct Sample {
    bool zebra = true;
    std::string apple = "a";
    float middle = 2.5f;
    std::vector<Inner> items = {Inner{}, Inner{}};
    MUDDLE_JSON_RECORD(Sample, zebra, apple, middle, items)
};

TEST(JsonRecordTest, KeysKeepDeclarationOrderInPrettyAndCompactForm) {
    const Sample s;
    EXPECT_EQ(toJsonText(s, false),
              R"({"zebra":true,"apple":"a","middle":2.5,"items":[{"count":1},{"count":1}]})");
    // The pretty form puts each key on a line of its own, indented by four spaces; the first two
    // keys are enough to show order and indent.
    const std::string pretty = toJsonText(s, true);
    EXPECT_NE(pretty.find("{\n    \"zebra\": true,\n    \"apple\": \"a\""), std::string::npos);
}

TEST(JsonRecordTest, FloatsAreWrittenInTheirShortestForm) {
    Sample s;
    // As a double this float is about -12.30000019, so a writer that widened it first would print
    // those extra digits.
    s.middle = -12.3f;
    EXPECT_NE(toJsonText(s, false).find(R"("middle":-12.3,)"), std::string::npos) << toJsonText(s, false);
    EXPECT_FLOAT_EQ(fromJsonText<Sample>(toJsonText(s))->middle, -12.3f);
}

TEST(JsonRecordTest, MissingOrMistypedKeysKeepDefaultsAndNonRecordsAreNothing) {
    // One key fits, one holds text where a number belongs, and items is absent. The last two keep
    // 2.5 and the two starting entries, without spoiling the keys that did fit.
    auto partial = fromJsonText<Sample>(R"({"apple":"x","middle":"loud","zebra":false})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->apple, "x");
    EXPECT_FALSE(partial->zebra);
    EXPECT_FLOAT_EQ(partial->middle, 2.5f);
    EXPECT_EQ(partial->items.size(), 2u);
    // The list and the bare number are valid JSON, yet give no record either, because a record
    // needs an object at the top.
    for (const char* broken : {"", "{", "[1,2]", "42", "not json"})
        EXPECT_FALSE(fromJsonText<Sample>(broken)) << broken;
}

struct Placement {
    bool exists = false;
    Vec3 position;
    Quat rotation;
    std::vector<float> times;
    std::array<int, 3> counts{};
    float pauseTime = 2.5f;
    MUDDLE_JSON_RECORD(Placement, exists, position, rotation, times, counts, pauseTime)
};

TEST(JsonRecordTest, VectorsQuaternionsAndFloatArraysRoundTripInShortestForm) {
    Placement p;
    p.position = {44.8f, -0.1f, 3};
    p.rotation = {0, 0.7071068f, 0, 0.7071068f};
    p.times = {0.3f, 12.05f, 1e-7f};
    p.counts = {1, 2, 3};
    const std::string text = toJsonText(p, false);
    // Whole floats keep a ".0", as in 3.0, while whole ints do not. The shortest digits still name
    // exactly one float, so the values read back are compared for equality, without a tolerance.
    EXPECT_EQ(
        text,
        R"({"exists":false,"position":{"x":44.8,"y":-0.1,"z":3.0},"rotation":{"x":0.0,"y":0.7071068,"z":0.0,)"
        R"("w":0.7071068},"times":[0.3,12.05,1e-07],"counts":[1,2,3],"pauseTime":2.5})");
    const auto read = readJsonRecord<Placement>(text);
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.fellBack.empty());
    EXPECT_EQ(read.record->position, p.position);
    EXPECT_EQ(read.record->rotation.y, p.rotation.y);
    EXPECT_EQ(read.record->times, p.times);
    EXPECT_EQ(read.record->counts, p.counts);
}

// Drops the reasons but keeps the order, so comparing the result also checks the order in which
// fields are reported.
std::vector<std::string> pathsOf(const JsonFallbacks& fellBack) {
    std::vector<std::string> paths;
    for (const JsonFallback& field : fellBack) paths.push_back(field.path);
    return paths;
}

// Reports follow the order of declaration, with a list's entries ahead of the list itself and
// unknown keys such as "extra" at the end. A value of the wrong shape is reported whole, as
// "position", while an object with some bad members names just those, as "position.x".
TEST(JsonRecordTest, UnfitFieldsFallBackOneByOneAndAreReported) {
    struct Case {
        const char* text;
        std::vector<std::string> fellBack;
    };
    // In the second case counts is [4,2.5,1e12,9]: 2.5 is not whole, 1e12 is too big for an int,
    // and the 9 is a fourth entry for three places, so the list itself is reported too. The pause
    // time 1e39 is a fine double but lies past a float's largest value, about 3.4e38.
    const Case cases[] = {
        {R"({"exists":true,"position":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":0,"z":0,"w":1},"times":[],"counts":[0,0,0],"pauseTime":1e39})",
         {"pauseTime"}},
        {R"({"exists":1,"position":{"x":"a","y":2},"times":[1,"b"],"counts":[4,2.5,1e12,9],"pauseTime":-1e39})",
         {"exists", "position.x", "position.z", "rotation", "times[1]", "counts[1]", "counts[2]", "counts",
          "pauseTime"}},
        {R"({"position":[1,2,3],"counts":[7],"times":{"x":1},"extra":1})",
         {"exists", "position", "rotation", "times", "counts", "pauseTime", "extra"}},
        // A number no double holds, and NaN, which JSON lacks, fall back alone.
        {R"({"exists":true,"position":{"x":1e400,"y":NaN,"z":-Infinity},"times":[1,2],"counts":[1,2,3],)"
         R"("pauseTime":3,"rotation":{"x":0,"y":0,"z":0,"w":1}})",
         {"position.x", "position.y", "position.z"}},
    };
    for (const Case& c : cases) {
        const auto read = readJsonRecord<Placement>(c.text);
        ASSERT_TRUE(read.record) << c.text;
        EXPECT_EQ(pathsOf(read.fellBack), c.fellBack) << c.text;
    }
    // The indexes below point into the second case's expected paths: 0 is exists, 2 is position.z
    // and 7 is counts.
    const auto mixed = readJsonRecord<Placement>(cases[1].text);
    EXPECT_FLOAT_EQ(mixed.record->pauseTime, 2.5f);
    EXPECT_EQ(mixed.fellBack[0].why, "is 1, not true or false");
    // A field counts as lost when the file held a value that had to be given up; a key that was
    // missing loses nothing.
    EXPECT_TRUE(mixed.fellBack[0].lost);
    EXPECT_EQ(mixed.fellBack[2].why, "is missing");
    EXPECT_FALSE(mixed.fellBack[2].lost);
    EXPECT_EQ(mixed.fellBack[7].why, "has 4 entries, not 3, the last 1 dropped");
    const auto overflowing = readJsonRecord<Placement>(cases[3].text);
    EXPECT_TRUE(overflowing.record->exists);
    EXPECT_EQ(overflowing.record->times, (std::vector<float>{1, 2}));
    EXPECT_EQ(overflowing.fellBack[0].why, "is \"1e400\", not a number");
    // Only y was usable, so x and z stay 0 beside it. In the lists, too, an unfit entry becomes 0
    // in its own place, so later entries would not shift.
    EXPECT_EQ(mixed.record->position, Vec3(0, 2, 0));
    EXPECT_EQ(mixed.record->times, (std::vector<float>{1, 0}));
    EXPECT_EQ(mixed.record->counts, (std::array<int, 3>{4, 0, 0}));
}

TEST(JsonRecordTest, AListTheRecordStartsFilledKeepsItsLength) {
    // The third entry is dropped, because the record starts with two.
    const auto longer = readJsonRecord<Sample>(R"({"items":[{"count":5},{"count":6},{"count":7}]})");
    ASSERT_EQ(longer.record->items.size(), 2u);
    EXPECT_EQ(longer.record->items[1].count, 6);
    const auto shorter = readJsonRecord<Sample>(R"({"items":[{"count":5}]})");
    ASSERT_EQ(shorter.record->items.size(), 2u);
    EXPECT_EQ(shorter.record->items[0].count, 5);
    EXPECT_EQ(shorter.record->items[1].count, 1);
    // Items is declared last, so its report comes after those for the three missing fields.
    EXPECT_FALSE(shorter.fellBack.back().lost) << "padding loses nothing";
    // A list that starts empty takes the file's length.
    EXPECT_EQ(readJsonRecord<Placement>(R"({"times":[1,2,3,4,5]})").record->times.size(), 5u);
}

TEST(JsonRecordTest, TextThatIsNoRecordSaysWhy) {
    // The text is 25 bytes long, so the byte named is the last one there is.
    EXPECT_EQ(readJsonRecord<Sample>(R"({"zebra":true,"apple":"ab)").problem,
              "is not JSON (it ends too soon, at byte 25)");
    // The length is passed because a string built from the literal alone would stop at the zero
    // byte. That byte is the ninth, counting from one.
    EXPECT_EQ(readJsonRecord<Sample>(std::string("{\"zebra\"\0:true}", 15)).problem, "is not JSON (at byte 9)");
    EXPECT_EQ(readJsonRecord<Sample>("[1]").problem, "holds JSON but not an object");
    EXPECT_EQ(readJsonRecord<Sample>("").problem, "is empty");
}

// One value JSON cannot express sends its whole field back to the default: position loses its good
// 1 and 2 along with the NaN, and times comes back empty. The text is then complete and well
// formed, which is why the reader reports no fallbacks.
TEST(JsonRecordTest, ValuesWithoutAJsonFormAreWrittenAsTheFieldsDefault) {
    Placement p;
    p.pauseTime = std::numeric_limits<float>::infinity();
    p.position = {1, std::numeric_limits<float>::quiet_NaN(), 2};
    p.times = {1, std::numeric_limits<float>::quiet_NaN()};
    p.exists = true;
    const auto read = readJsonRecord<Placement>(toJsonText(p));
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.fellBack.empty());
    EXPECT_TRUE(read.record->exists);
    EXPECT_FLOAT_EQ(read.record->pauseTime, 2.5f);
    EXPECT_EQ(read.record->position, Vec3());
    EXPECT_TRUE(read.record->times.empty());
}

// Gives each test an empty folder of its own in dir. Several tests count the entries there, so
// nothing else may write into it.
class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id too: the debug and sanitizer builds' suites may run side by side.
        dir = std::filesystem::temp_directory_path() /
              ("muddle-io-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        // A run that ended before TearDown may have left files under the same name, which would
        // upset the counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(FileAccessTest, WriteReplacesAtomicallyAndLeavesNoTemporaryFile) {
    const std::string path = (dir / "settings.json").string();
    EXPECT_FALSE(FileAccess::exists(path));
    EXPECT_FALSE(FileAccess::readAll(path));
    ASSERT_TRUE(FileAccess::writeAll(path, "old"));
    ASSERT_TRUE(FileAccess::writeAll(path, "new"));
    EXPECT_EQ(FileAccess::readAll(path).value(), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "only settings.json";

    // A folder where the file should be cannot be replaced: the write fails and cleans up.
    const std::string folder = (dir / "taken").string();
    // The entry inside keeps the folder from giving way even to code that would first remove an
    // empty one.
    std::filesystem::create_directories(folder + "/inside");
    EXPECT_FALSE(FileAccess::writeAll(folder, "text"));
    // writeAll does not create missing parent folders; it fails.
    EXPECT_FALSE(FileAccess::writeAll((dir / "no-such-folder" / "x.json").string(), "text"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << "settings.json and taken";

    EXPECT_TRUE(FileAccess::remove(path));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(FileAccess::remove(path));
    EXPECT_FALSE(FileAccess::exists(path));
}

// Each writer reads the file back at once and must find one of the two texts whole, whichever
// writer came last. A missing file counts as broken too, so the old file must stay in place until
// the new one replaces it.
TEST_F(FileAccessTest, TwoWritersAtOnceAlwaysLeaveOneWholeFile) {
    const std::string path = (dir / "race.json").string();
    // The lengths differ, so writing in place would show: 70000 b's over the longer text would
    // leave 30000 a's behind them.
    const std::string a(100000, 'a');
    const std::string b(70000, 'b');
    std::atomic<bool> broken = false;
    const auto writer = [&](const std::string& text) {
        for (int i = 0; i < 20; ++i) {
            if (!FileAccess::writeAll(path, text)) broken = true;
            const auto now = FileAccess::readAll(path);
            if (!now || (*now != a && *now != b)) broken = true;
        }
    };
    std::thread first(writer, a);
    std::thread second(writer, b);
    first.join();
    second.join();
    EXPECT_FALSE(broken);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

// A temporary file's name carries the target's name, its writer's process id and 16 hex digits. It
// is removed when the name has that form and no such process is running.
TEST_F(FileAccessTest, OnlyStaleTemporaryFilesOfOursAreRemoved) {
    const auto make = [&](const std::string& name) { std::ofstream(dir / name) << "partial"; };
    // Linux process ids stay far below 999999999, so this writer cannot be alive.
    make(".settings.json.tmp-999999999-0123456789abcdef");                            // its writer is gone
    make(".settings.json.tmp-" + std::to_string(::getpid()) + "-0123456789abcdef");   // still writing
    // The parent process is a second living writer, so sparing just the caller's own id would not
    // be enough.
    make(".settings.json.tmp-" + std::to_string(::getppid()) + "-0123456789abcdef");  // still writing
    make(".settings.json.tmp-999999999-short");                                       // not a name of ours
    make("settings.json.tmp");
    EXPECT_EQ(FileAccess::removeStaleTemporaries(dir.string()), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / ".settings.json.tmp-999999999-0123456789abcdef"));
    // Five files were made and one was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 4);
    EXPECT_EQ(FileAccess::removeStaleTemporaries((dir / "missing").string()), 0);
}

TEST_F(FileAccessTest, RecordFilesThatCannotServeAreLoggedOnceAndGiveNoRecord) {
    Log log;
    const std::string path = (dir / "record.json").string();
    EXPECT_EQ(RecordFile::load<Placement>(path, "record.json", log).outcome, RecordFile::Outcome::Missing);
    EXPECT_TRUE(log.entries().empty()) << "a missing file is no error";

    // Each case puts something unusable at the path and names the words the log must use for it.
    struct Case {
        const char* problem;
        std::function<void()> make;
    };
    // The kind of file has to be found out before reading: opening a pipe without a writer for
    // reading normally blocks, and the test would hang.
    const Case cases[] = {
        {"is a folder", [&] { std::filesystem::create_directory(path); }},
        {"is not a regular file", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"is a looping link", [&] { std::filesystem::create_symlink(path, path); }},
        {"is larger than 1024 KB",
         [&] {
             // The braces, key and quotes add 8 bytes to the limit. The text is valid JSON, so its
             // size alone must get it refused.
             ASSERT_TRUE(
                 FileAccess::writeAll(path, "{\"x\":\"" + std::string(RecordFile::kMaxBytes, 'a') + "\"}"));
         }},
        {"holds JSON but not an object", [&] { ASSERT_TRUE(FileAccess::writeAll(path, "[1, 2]")); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        c.make();
        log.clear();
        const auto loaded = RecordFile::load<Placement>(path, "record.json", log);
        EXPECT_EQ(loaded.outcome, RecordFile::Outcome::Damaged) << c.problem;
        EXPECT_FALSE(loaded.record) << c.problem;
        // Moved aside whole, whatever it is, for a fresh record to take its place.
        EXPECT_FALSE(FileAccess::exists(path)) << c.problem;
        ASSERT_FALSE(loaded.keptAs.empty()) << c.problem;
        // The moved link still points at the old path, where nothing is left, so exists has to
        // look at the link itself instead of following it.
        EXPECT_TRUE(FileAccess::exists(loaded.keptAs)) << c.problem;
        ASSERT_EQ(log.entries().size(), 1u) << c.problem;
        EXPECT_NE(log.entries()[0].message.find(c.problem), std::string::npos) << log.entries()[0].message;
        EXPECT_NE(log.entries()[0].message.find(std::filesystem::path(loaded.keptAs).filename().string()),
                  std::string::npos)
            << log.entries()[0].message;
        std::filesystem::remove_all(loaded.keptAs);
    }

    std::filesystem::remove_all(path);
    // A file that is an object but lacks fields still gives a record: exists comes from the file,
    // the rest are defaults, and one log message lists the reasons in order of declaration.
    ASSERT_TRUE(FileAccess::writeAll(path, R"({"exists":true,"pauseTime":1e39})"));
    log.clear();
    const auto loaded = RecordFile::load<Placement>(path, "record.json", log);
    ASSERT_TRUE(loaded.record);
    EXPECT_TRUE(loaded.record->exists);
    EXPECT_FLOAT_EQ(loaded.record->pauseTime, 2.5f);
    EXPECT_TRUE(log.contains("record.json read in part (the rest keeps its defaults): position is missing; rotation "
                             "is missing; times is missing; counts is missing; pauseTime is 1e+39, not a number "
                             "within a float's range; the file as it was is kept as record.json.repaired-"))
        << log.entries().back().message;
}

}  // namespace

namespace {

// Runs `body` where reading needs a permission the process lacks: as the user "nobody" when the
// tests run as root (root reads everything), in a child process; its exit status is the result.
int withoutReadPermission(const std::function<int()>& body) {
    // Without root's rights the file's permissions already apply, so no child is needed.
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since a process that has given up root may no longer change it.
        // Status 90 here and 91 below lie outside the 0 to 4 the body returns. _exit ends the
        // child at once, so it never runs the rest of the test program or its TearDown.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 91;
}

TEST_F(FileAccessTest, AFileThatCannotBeReadForNowIsLeftAloneAndNotWrittenOver) {
    std::filesystem::permissions(dir, std::filesystem::perms::all);  // anyone may replace files here
    const std::string path = (dir / "record.json").string();
    ASSERT_TRUE(FileAccess::writeAll(path, R"({"exists":true})"));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A failed expectation in the child would not reach the parent's results, so each check
    // returns a number of its own instead.
    const int status = withoutReadPermission([&] {
        Log log;
        const auto loaded = RecordFile::load<Placement>(path, "record.json", log);
        if (loaded.outcome != RecordFile::Outcome::Unreadable || loaded.record) return 1;
        if (!log.contains("record.json cannot be read (Permission denied); it is left as it is", LogLevel::Warning))
            return 2;
        // The folder lets anyone replace its files, so the system would not stop this save; it
        // must refuse because the present file cannot be read.
        if (RecordFile::save(path, "record.json", "{}", log)) return 3;
        return log.contains("is not written over", LogLevel::Warning) ? 0 : 4;
    });
    EXPECT_EQ(status, 0);
    // Reading is allowed again so that the contents can be compared.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(FileAccess::readAll(path), R"({"exists":true})");
    EXPECT_TRUE(KeptCopies::of(path).empty());
}

TEST_F(FileAccessTest, KeptCopiesAreDatedByTheEnginesClockAndOnlyTheNewestStay) {
    Engine engine;
    auto now = std::chrono::sys_days{std::chrono::year{2027} / 1 / 3} + std::chrono::hours{13} +
               std::chrono::minutes{45} + std::chrono::seconds{1};
    // The source reads now by reference, so adding to it later moves the engine's clock.
    engine.system<WallClock>().setSource([&] { return now; });
    const std::string path = (dir / "achievements.json").string();
    Log log;
    std::vector<std::string> kept;
    // Two copies are made on each day from 3 to 6 January, and the clock ends on the 7th. The
    // second copy of a day falls in the same second as the first and gets "-2" after its stamp.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(FileAccess::writeAll(path, "cut short " + std::to_string(i)));
        kept.push_back(RecordFile::load<Placement>(path, "achievements.json", log).keptAs);
        if (i % 2) now += std::chrono::hours{24};  // two a day
    }
    EXPECT_EQ(std::filesystem::path(kept[0]).filename(), "achievements.json.unreadable-20270103T134501");
    EXPECT_EQ(std::filesystem::path(kept[1]).filename(), "achievements.json.unreadable-20270103T134501-2");
    EXPECT_TRUE(log.contains("kept it as achievements.json.unreadable-20270106T134501-2"));
    const std::vector<std::string> left = KeptCopies::of(path);
    // Of eight copies, numbers 3 to 7 remain, listed from oldest to newest.
    EXPECT_EQ(left, std::vector<std::string>(kept.begin() + 3, kept.end())) << "the newest five";
    EXPECT_EQ(FileAccess::readAll(left.back()), "cut short 7");

    // A record read in part keeps one copy of the file as it was, however often it is read so.
    ASSERT_TRUE(FileAccess::writeAll(path, R"({"exists":"yes"})"));
    const std::string first = RecordFile::load<Placement>(path, "achievements.json", log).keptAs;
    EXPECT_EQ(std::filesystem::path(first).filename(), "achievements.json.repaired-20270107T134501");
    now += std::chrono::hours{1};
    // An hour later the contents are unchanged, so the existing copy is named again instead of a
    // new one being made.
    EXPECT_EQ(RecordFile::load<Placement>(path, "achievements.json", log).keptAs, first);
    EXPECT_EQ(FileAccess::readAll(first), R"({"exists":"yes"})");
    EXPECT_EQ(FileAccess::readAll(path), R"({"exists":"yes"})") << "the loader itself writes nothing";
}

}  // namespace

namespace {

// Both attempts come from this one process, so the lock must tell holders apart within a process
// as well as between processes.
TEST_F(FileAccessTest, ADataFolderHasOneHolderAtATime) {
    std::string problem;
    std::optional<DataFolderLock> first = DataFolder::prepare(dir.string(), problem);
    ASSERT_TRUE(first) << problem;
    EXPECT_FALSE(DataFolder::prepare(dir.string(), problem));
    EXPECT_EQ(problem, "the data folder " + dir.string() + " is in use by process " + std::to_string(::getpid()) +
                           "; one app at a time keeps its files there");
    // The lock lasts as long as the returned object, so destroying it frees the folder.
    first.reset();
    EXPECT_TRUE(DataFolder::prepare(dir.string(), problem)) << "free again once the holder lets go";
    EXPECT_FALSE(DataFolder::prepare("", problem));
    EXPECT_FALSE(DataFolder::prepare("/proc/1", problem));
    // Only the start is compared, since the reason in brackets comes from the system.
    EXPECT_EQ(problem.rfind("the data folder /proc/1 cannot be written (", 0), 0u) << problem;
}

}  // namespace
