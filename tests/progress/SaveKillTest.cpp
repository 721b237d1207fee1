// Save files survive a writer killed at any moment, and two writers saving the same files at once:
// after each kill every file holds a whole record, the one before the save in flight or the one it
// wrote, and the next start leaves none of the writers' temporary files behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/Settings.h"
#include "engine/io/FileAccess.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/RecordFile.h"
#include "matchit/MatchItSaveDataClass.h"
#include "matchit/Stopwatch.h"
#include "partypopper/PieSaveData.h"
#include "platformer/RanchSaveDataClass.h"
#include "progress/AchievementSaveDataClass.h"
#include "tests/app/TempDataFolder.h"
#include "zombies/PumpkinZombiesSaveData.h"

namespace {

// Generation `n` of writer `w` differs from every other one, so a file says which save it holds.
struct SaveFile {
    const char* name;
    std::function<std::string(int writer, int n)> text;
    std::function<bool(const std::string&)> readsAsRecord;
};

template <class T>
bool readsAs(const std::string& text) {
    const engine::JsonRecordRead<T> read = engine::readJsonRecord<T>(text);
    return read.record && read.fellBack.empty();
}

const std::vector<SaveFile>& saveFiles() {
    static const std::vector<SaveFile> files = {
        {"settings.json",
         [](int w, int n) {
             Settings s("English", static_cast<float>(-w), 0);
             s.pauseTime = static_cast<float>(n);
             return engine::toJsonText(s);
         },
         readsAs<Settings>},
        {"achievements.json",
         [](int w, int n) {
             AchievementSaveDataClass record;
             record.currentTrophyTier = w;
             for (int i = 0; i < 30; ++i)
                 record.trophyTier[static_cast<std::size_t>(i / 15)]
                     .trophyType[static_cast<std::size_t>(i / 3 % 5)]
                     .starPosition[static_cast<std::size_t>(i % 3)]
                     .saveData.collected = (n >> i) & 1;
             return engine::toJsonText(record, false);
         },
         [](const std::string& text) {
             const auto record = engine::fromJsonText<AchievementSaveDataClass>(text);
             return readsAs<AchievementSaveDataClass>(text) && record->HasExpectedShape();
         }},
        {"matchItSaveData.json",
         [](int w, int n) {
             MatchItSaveDataClass record;
             record.bestTimeFloat = {static_cast<float>(n), static_cast<float>(w), 0};
             // Each level's shown time as the stopwatch shows its seconds.
             record.bestTimeString = {n > 0 ? Stopwatch::timeTextOf(static_cast<float>(n)) : "0:00",
                                      w > 0 ? Stopwatch::timeTextOf(static_cast<float>(w)) : "", ""};
             return engine::toJsonText(record);
         },
         readsAs<MatchItSaveDataClass>},
        {"pieSaveData.json", [](int w, int n) { return engine::toJsonText(PieSaveData{n * 10 + w}, false); },
         readsAs<PieSaveData>},
        {"pumpkinZombiesSaveData.json",
         [](int w, int n) {
             PumpkinZombiesSaveData record;
             record.highScore = static_cast<float>(n) + 0.25f * static_cast<float>(w);
             return engine::toJsonText(record, false);
         },
         readsAs<PumpkinZombiesSaveData>},
        {"ranchSaveData.json",
         [](int w, int n) {
             RanchSaveDataClass record;
             record.score = n * 10 + w;
             return engine::toJsonText(record, false);
         },
         readsAs<RanchSaveDataClass>},
    };
    return files;
}

// How many kill rounds each test runs; MUDDLE_KILL_ROUNDS asks for a longer run.
int killRounds() {
    const char* asked = std::getenv("MUDDLE_KILL_ROUNDS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 100;
}

// A child process that saves every file, generation after generation from `first`, and says on
// a pipe which generation it finished, until it is killed.
class Writer {
public:
    Writer(const TempDataFolder& folder, int writer, int first) : writer_(writer), first_(first) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            engine::Log log;
            for (int n = first;; ++n) {
                for (const SaveFile& file : saveFiles())
                    if (!engine::RecordFile::save(folder.file(file.name), file.name, file.text(writer, n), log))
                        ::_exit(3);
                if (::write(ends[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
        }
        ::close(ends[1]);
        done_ = ends[0];
        ::fcntl(done_, F_SETFL, O_NONBLOCK);
    }
    ~Writer() {
        if (pid_ > 0 && !reaped_) killAndReap();
        ::close(done_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Kills the child and returns the last generation it finished, if any.
    std::optional<int> killAndReap() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        killedBySignal_ = WIFSIGNALED(status);
        std::optional<int> last;
        int n = 0;
        while (::read(done_, &n, sizeof n) == sizeof n) last = n;
        return last;
    }
    bool killedBySignal() const { return killedBySignal_; }
    int writer() const { return writer_; }
    int first() const { return first_; }

private:
    int writer_;
    int first_;
    pid_t pid_ = -1;
    int done_ = -1;
    bool reaped_ = false;
    bool killedBySignal_ = false;
};

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const SaveFile& file : saveFiles()) {
            ASSERT_TRUE(engine::FileAccess::writeAll(data.file(file.name), file.text(0, 0)));
            held[file.name] = file.text(0, 0);
        }
    }

    // Runs `writers` children at once for a pseudo-random moment, kills them, and checks every
    // file: a whole record, and one that a last save of some writer left (or the one from before
    // when none finished a generation).
    void killRound(int writers) {
        const int first = next;
        std::vector<std::unique_ptr<Writer>> running;
        for (int w = 1; w <= writers; ++w) running.push_back(std::make_unique<Writer>(data, w, first));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        std::vector<std::optional<int>> finished;
        for (auto& writer : running) {
            finished.push_back(writer->killAndReap());
            ASSERT_TRUE(writer->killedBySignal()) << "a writer stopped by itself: a save failed";
        }
        for (const SaveFile& file : saveFiles()) {
            const std::string path = data.file(file.name);
            const std::optional<std::string> text = engine::FileAccess::readAll(path);
            ASSERT_TRUE(text) << file.name << " is gone";
            ASSERT_TRUE(file.readsAsRecord(*text)) << file.name << " is not a whole record:\n" << *text;
            std::set<std::string> allowed;
            bool noneFinished = true;
            for (std::size_t i = 0; i < running.size(); ++i) {
                const int w = running[i]->writer();
                if (finished[i]) {
                    noneFinished = false;
                    allowed.insert(file.text(w, *finished[i]));
                    allowed.insert(file.text(w, *finished[i] + 1));
                    next = std::max(next, *finished[i] + 2);
                } else {
                    allowed.insert(file.text(w, first));
                }
            }
            // Until every writer has finished a generation, a file may still hold what it held.
            if (noneFinished) allowed.insert(held[file.name]);
            ASSERT_TRUE(allowed.count(*text))
                << file.name << " holds a save no writer could have left last:\n"
                << *text;
            held[file.name] = *text;
        }
        next = std::max(next, first + 1);
        temporariesLeft += countTemporaries();
        // The next start clears what the killed writers left.
        engine::FileAccess::removeStaleTemporaries(data.path());
        ASSERT_EQ(countTemporaries(), 0);
    }

    int countTemporaries() const {
        int others = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            if (!held.count(entry.path().filename().string())) ++others;
        return others;
    }

    TempDataFolder data;
    std::map<std::string, std::string> held;  // what each file held after the last round
    std::mt19937 random{19};
    std::uniform_int_distribution<int> delay{0, 3000};
    int next = 1;
    int temporariesLeft = 0;
};

TEST_F(SaveKillTest, AWriterKilledMidSaveLeavesWholeRecords) {
    for (int round = 0; round < killRounds(); ++round) {
        killRound(1);
        if (HasFatalFailure()) return;
    }
    RecordProperty("temporariesLeftByKills", temporariesLeft);
    std::cout << killRounds() << " kills left " << temporariesLeft << " temporary files, all cleared\n";
}

TEST_F(SaveKillTest, TwoWritersRacingOnTheSameFilesLeaveWholeRecords) {
    for (int round = 0; round < killRounds(); ++round) {
        killRound(2);
        if (HasFatalFailure()) return;
    }
    RecordProperty("temporariesLeftByKills", temporariesLeft);
    std::cout << killRounds() << " kills left " << temporariesLeft << " temporary files, all cleared\n";
}

}  // namespace
