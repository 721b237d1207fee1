/*
 * Grows, reads and writes the lists of best times. Reading gives nothing both for a missing file
 * and for an unusable one, but adds its own warning only for the latter, so the caller chooses the
 * fallback.
 */
#include "matchit/MatchItSaveDataClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/FileAccess.h"
#include "engine/io/RecordFile.h"

void MatchItSaveDataClass::ensureLevels(int levels) {
    // Lists only grow: asking for 2 levels still gives 3 slots, and longer lists keep their
    // entries.
    const auto wanted = static_cast<std::size_t>(std::max(levels, kLevelCount));
    if (bestTimeString.size() < wanted) bestTimeString.resize(wanted);
    if (bestTimeFloat.size() < wanted) bestTimeFloat.resize(wanted, 0.f);
}

std::optional<MatchItSaveDataClass> MatchItSaveDataClass::readFile(const std::string& path,
                                                                   engine::Log& log) {
    // Skips the leading slash of the file name.
    const std::string name = kFileName + 1;
    auto loaded = engine::RecordFile::load<MatchItSaveDataClass>(path, name, log);
    if (loaded.outcome == engine::RecordFile::Outcome::Missing) return std::nullopt;
    if (!loaded.record) {
        log.warning(name + " could not be read; the best times start afresh");
        return std::nullopt;
    }
    loaded.record->ensureLevels();
    return std::move(loaded.record);
}

bool MatchItSaveDataClass::writeFile(const std::string& path) const {
    return engine::FileAccess::writeAll(path, engine::toJsonText(*this, true));
}
