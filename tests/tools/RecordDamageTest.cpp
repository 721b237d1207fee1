#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/io/FileAccess.h"
#include "engine/io/KeptCopies.h"
#include "matchit/MatchItSaveDataClass.h"
#include "partypopper/PieSaveData.h"
#include "platformer/RanchSaveDataClass.h"
#include "progress/AchievementSaveDataClass.h"
#include "stickers/StickerSaveDataClass.h"
#include "tests/app/TempDataFolder.h"
#include "zombies/PumpkinZombiesSaveData.h"

namespace {

namespace fs = std::filesystem;

// A family's progress in each of the seven files, in the form the app writes it.
struct ProgressFile {
    const char* name;
    std::string text;
};

std::vector<ProgressFile> familyProgress() {
    Settings settings("French", -12, -6);
    settings.hasBook = true;
    settings.pauseTime = 4;
    AchievementSaveDataClass achievements;
    for (int type = 0; type < 5; ++type)
        for (int position = 1; position <= 3; ++position)
            achievements.Star(0, type, position).collected = true;
    achievements.Star(1, 2, 3).collected = true;  // 16 stars
    for (int sticker : {0, 3, 6, 9, 12}) achievements.stickersCollectedSaveData[sticker].collected = true;
    StickerSaveDataClass stickers;
    stickers.savedStickers[0] = {true, 1, {1.5f, 0.01f, 2}, {}};
    stickers.savedStickers[4] = {true, 2, {-3, 0.01f, 5}, {}};
    MatchItSaveDataClass matchIt;
    matchIt.bestTimeString = {"0:44", "1:10", "2:03"};
    matchIt.bestTimeFloat = {44.8f, 70.5f, 123.25f};
    return {
        {"settings.json", engine::toJsonText(settings, true)},
        {"achievements.json", engine::toJsonText(achievements, false)},
        {"stickerSaveData.json", engine::toJsonText(stickers, false)},
        {"matchItSaveData.json", engine::toJsonText(matchIt, true)},
        {"pieSaveData.json", engine::toJsonText(PieSaveData{12}, false)},
        {"pumpkinZombiesSaveData.json", engine::toJsonText(PumpkinZombiesSaveData{61.5f}, false)},
        {"ranchSaveData.json", engine::toJsonText(RanchSaveDataClass{7}, false)},
    };
}

// The first number of the text (outside its strings) replaced by `by`.
std::string firstNumberReplaced(std::string text, const std::string& by) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = text.find_first_not_of("-+.eE0123456789", i);
            return text.replace(i, end - i, by);
        }
    }
    return text;
}

// The first list found one entry longer (a copy of its last), or, in a record without lists, a
// key this version does not know: what another version of the app might write.
bool lengthenFirstList(engine::Json& json) {
    if (json.is_array() && !json.empty()) {
        json.push_back(json.back());
        return true;
    }
    if (json.is_array() || json.is_object())
        for (engine::Json& inner : json)
            if (lengthenFirstList(inner)) return true;
    return false;
}

std::string anotherVersionsShape(const std::string& text) {
    engine::Json json = engine::Json::parse(text);
    if (!lengthenFirstList(json)) json["extra"] = engine::Json::array({1});
    return json.dump();
}

// Damage of the kinds a device and a curious child make.
struct Damage {
    const char* kind;
    std::function<std::string(const std::string&)> make;  // the damaged text from the whole one
    bool unreadable = false;                              // no read permission instead
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> kinds = {
        {"no read permission", [](const std::string& text) { return text; }, true},
        {"the last 10 bytes missing",
         [](const std::string& text) { return text.substr(0, text.size() - 10); }},
        {"one 1e400", [](const std::string& text) { return firstNumberReplaced(text, "1e400"); }},
        {"one NaN", [](const std::string& text) { return firstNumberReplaced(text, "NaN"); }},
        {"a value out of range",
         [](const std::string& text) { return firstNumberReplaced(text, "99999999999999999999"); }},
        {"a number as text", [](const std::string& text) { return firstNumberReplaced(text, "\"42\""); }},
        {"a NUL byte",
         [](const std::string& text) {
             return text.substr(0, text.size() / 2) + '\0' + text.substr(text.size() / 2);
         }},
        {"another version's shape", [](const std::string& text) { return anotherVersionsShape(text); }},
    };
    return kinds;
}

// Starts the app headless on the folder, as `user` when given (a child process that becomes
// that user first), its stderr into `stderrFile` when given; its exit status.
int startApp(const std::string& folder, std::optional<uid_t> user, const std::string& stderrFile = "") {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!stderrFile.empty()) {
            const int fd = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) ::_exit(89);
        }
        if (user && (::setgid(*user) != 0 || ::setuid(*user) != 0)) ::_exit(90);
        ::execl(MUDDLE_EXECUTABLE, MUDDLE_EXECUTABLE, "--headless", "--frames", "3", "--data-dir",
                folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(91);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 92;
}

bool keptCopyHolds(const std::string& path, const std::string& bytes) {
    for (const std::string& kept : engine::KeptCopies::of(path))
        if (engine::FileAccess::readAll(kept) == bytes) return true;
    return false;
}

// The file holds what the damaged text said (the app took it as it was), in whatever form.
bool sameContentInUse(const std::string& path, const std::string& damaged) {
    const engine::Json was = engine::Json::parse(damaged, nullptr, false);
    const engine::Json now =
        engine::Json::parse(engine::FileAccess::readAll(path).value_or(""), nullptr, false);
    return !was.is_discarded() && was == now;
}

// Every kind of damage, made to each of the seven files, leaves the family's bytes recoverable:
// after a start the file either still holds them, untouched, or they are kept beside it, and a
// record read in part keeps its progress in use.
TEST(RecordDamage, EveryKindOfDamageToEachFileLeavesTheBytesRecoverable) {
    const std::vector<ProgressFile> progress = familyProgress();
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.kind);
        TempDataFolder data;
        fs::permissions(data.path(), fs::perms::all);
        for (const ProgressFile& file : progress) {
            ASSERT_TRUE(engine::FileAccess::writeAll(data.file(file.name), damage.make(file.text)));
            if (damage.unreadable) fs::permissions(data.file(file.name), fs::perms::none);
        }
        // Root reads everything: the unreadable files are met by another user.
        const std::optional<uid_t> user =
            damage.unreadable && ::geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt;
        ASSERT_EQ(startApp(data.path(), user), 0);

        for (const ProgressFile& file : progress) {
            SCOPED_TRACE(file.name);
            const std::string path = data.file(file.name);
            const std::string damaged = damage.make(file.text);
            if (damage.unreadable) {
                fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
                EXPECT_EQ(engine::FileAccess::readAll(path), damaged) << "left as it was";
                EXPECT_TRUE(engine::KeptCopies::of(path).empty());
                continue;
            }
            EXPECT_TRUE(keptCopyHolds(path, damaged) || sameContentInUse(path, damaged))
                << "the damaged file is kept beside it, or its content is in use";
        }
        if (damage.unreadable) continue;
        // What could be read stays in use: the achievement file's 16 stars and 5 stickers, and
        // the two Divaz-Iz levels whose times are whole.
        const std::string achievements =
            engine::FileAccess::readAll(data.file("achievements.json")).value_or("");
        const std::string matchIt =
            engine::FileAccess::readAll(data.file("matchItSaveData.json")).value_or("");
        const bool partlyRead = std::string(damage.kind) != "the last 10 bytes missing" &&
                                std::string(damage.kind) != "a NUL byte";
        if (partlyRead) {
            const auto record = engine::fromJsonText<AchievementSaveDataClass>(achievements);
            ASSERT_TRUE(record);
            int stars = 0;
            for (int tier = 0; tier < 3; ++tier)
                for (int type = 0; type < 5; ++type)
                    for (int position = 1; position <= 3; ++position)
                        stars += record->Star(tier, type, position).collected;
            int stickers = 0;
            for (const AchievementClass& sticker : record->stickersCollectedSaveData)
                stickers += sticker.collected;
            EXPECT_EQ(stars, 16);
            EXPECT_EQ(stickers, 5);
            const auto times = engine::fromJsonText<MatchItSaveDataClass>(matchIt);
            ASSERT_TRUE(times);
            EXPECT_FLOAT_EQ(times->bestTimeFloat[1], 70.5f);
            EXPECT_FLOAT_EQ(times->bestTimeFloat[2], 123.25f);
        }
    }
}

// The loading screen glances at settings.json for its language before the settings manager
// reads it: whatever is wrong with the file is still said once, not once by each.
TEST(RecordDamage, ADamagedSettingsFileIsReportedOnce) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"not JSON", "{ \"hasBook\": tru"},
        {"a value of the wrong kind", R"({"hasBook":"yes","language":"Dutch"})"},
        {"a key of another version", R"({"hasBook":true,"nightMode":true})"},
        {"an unknown language", R"({"language":"Klingon"})"},
        {"a pause time beyond the slider", R"({"pauseTime":99})"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        TempDataFolder data;
        ASSERT_TRUE(engine::FileAccess::writeAll(data.file("settings.json"), text));
        const std::string said = data.path() + "-stderr.txt";
        ASSERT_EQ(startApp(data.path(), std::nullopt, said), 0);
        const std::string lines = engine::FileAccess::readAll(said).value_or("");
        std::filesystem::remove(said);
        std::istringstream in(lines);
        int mentions = 0;
        for (std::string line; std::getline(in, line);) mentions += line.find("settings.json") != std::string::npos;
        EXPECT_EQ(mentions, 1) << lines;
    }
}

}  // namespace
