// settings.json as the loading screen and the settings manager read it.
#include "app/SettingsFile.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzFile file;
    engine::Log log;
    const std::optional<Settings> settings = SettingsFile::read(file.write(data, size), log);
    fuzzRequire(settings.has_value(), "a settings file gives its settings or the defaults");
    requireRoundTrip(*settings);
    return 0;
}
