/*
 * Loads, repairs and stores the best times, held as two parallel lists with one slot per level.
 * readFile returns a record with at least kLevelCount slots or nothing, and writeFile stores all
 * levels together. MendAfterReading makes each level's text and seconds agree on whether there is
 * a best time, with the seconds deciding.
 */
#include "matchit/MatchItSaveDataClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/RecordFile.h"
#include "matchit/Stopwatch.h"

// Only ever grows the lists: asking for 1 still gives 3 slots, asking for 5 gives 5. Added slots
// hold an empty text and 0, meaning no best time.
void MatchItSaveDataClass::ensureLevels(int levels) {
    const auto wanted = static_cast<std::size_t>(std::max(levels, kLevelCount));
    if (bestTimeString.size() < wanted) bestTimeString.resize(wanted);
    if (bestTimeFloat.size() < wanted) bestTimeFloat.resize(wanted, 0.f);
}

namespace {
// The minutes of the longest time a float holds (3.4e38 seconds), as the stopwatch writes them.
constexpr std::size_t kLongestMinutes = 40;
}  // namespace

bool MatchItSaveDataClass::IsTimeText(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Exactly two characters must follow the colon: "1:05" has it at 1 and a length of 4, while
    // "1:5" is refused. This also makes the read at colon + 1 below valid.
    if (colon == std::string::npos || colon == 0 || colon > kLongestMinutes || text.size() != colon + 3) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != colon && (text[i] < '0' || text[i] > '9')) return false;
    // Seconds stop at 59, so "1:75" is refused.
    return text[colon + 1] <= '5';
}

void MatchItSaveDataClass::MendAfterReading(engine::JsonFallbacks& fellBack) {
    const MatchItSaveDataClass fresh;
    for (std::size_t level = 0; level < bestTimeFloat.size() && level < bestTimeString.size(); ++level) {
        const std::string slot = "[" + std::to_string(level) + "]";
        std::string& shown = bestTimeString[level];
        float& seconds = bestTimeFloat[level];
        // The text of a level without a best: "0:00" for the first, empty for the others.
        const std::string freshText = level < fresh.bestTimeString.size() ? fresh.bestTimeString[level] : "";
        if (engine::mendNegativeBest(seconds, "bestTimeFloat" + slot, fellBack)) {
            shown = freshText;
            continue;
        }
        if (seconds == 0) {
            if (shown.empty() || shown == freshText) continue;
            // A shown time with no seconds behind it would be beaten by any win.
            engine::noteFallback(
                fellBack, "bestTimeString" + slot,
                "is \"" + shown.substr(0, 16) + "\" while the level has no best time, so it has none", true);
            shown = freshText;
            continue;
        }
        // Only the form is checked; a well-formed text stays even if it differs from the seconds.
        if (IsTimeText(shown)) continue;
        const std::string mended = Stopwatch::timeTextOf(seconds);
        engine::noteFallback(fellBack, "bestTimeString" + slot,
                             "is not a time as the stopwatch shows one, so it becomes \"" + mended + "\"",
                             true);
        shown = mended;
    }
}

std::optional<MatchItSaveDataClass> MatchItSaveDataClass::readFile(const std::string& path,
                                                                   engine::Log& log) {
    // Skips the leading slash, which is there for joining the name to a folder path.
    const std::string name = kFileName + 1;
    auto loaded =
        engine::RecordFile::load<MatchItSaveDataClass>(path, name, log, "the best times start afresh");
    // The caller chooses what a missing record means: LoadData starts a new one, WinRound keeps
    // its own.
    if (!loaded.record) return std::nullopt;
    loaded.record->ensureLevels();
    return std::move(loaded.record);
}

// Replaces every level's time at once, so the caller must already hold the other levels' latest
// values.
bool MatchItSaveDataClass::writeFile(const std::string& path, engine::Log& log) const {
    return engine::RecordFile::save(path, kFileName + 1, engine::toJsonText(*this, true), log);
}
