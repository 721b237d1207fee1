#include "matchit/MatchItSaveDataClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/FileAccess.h"

void MatchItSaveDataClass::ensureLevels(int levels) {
    const auto wanted = static_cast<std::size_t>(std::max(levels, kLevelCount));
    if (bestTimeString.size() < wanted) bestTimeString.resize(wanted);
    if (bestTimeFloat.size() < wanted) bestTimeFloat.resize(wanted, 0.f);
}

std::optional<MatchItSaveDataClass> MatchItSaveDataClass::readFile(const std::string& path,
                                                                   engine::Log& log) {
    if (!engine::FileAccess::exists(path)) return std::nullopt;
    const std::optional<std::string> text = engine::FileAccess::readAll(path);
    std::optional<MatchItSaveDataClass> record =
        text ? engine::fromJsonText<MatchItSaveDataClass>(*text) : std::nullopt;
    if (!record) {
        log.warning(std::string(kFileName + 1) + " could not be read; the best times start afresh");
        return std::nullopt;
    }
    record->ensureLevels();
    return record;
}

bool MatchItSaveDataClass::writeFile(const std::string& path) const {
    return engine::FileAccess::writeAll(path, engine::toJsonText(*this, true));
}
