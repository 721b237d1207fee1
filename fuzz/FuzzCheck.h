#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/JsonRecord.h"

// Stops the fuzzer with a message when a property of a loaded record does not hold; the input
// that broke it is saved by libFuzzer as a crash.
inline void fuzzRequire(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

// Whatever a loader accepted, the app writes a file that reads back as the same record with no
// field falling back, in both JSON forms: a save never turns a loaded record into a damaged file.
template <class T>
void requireRoundTrip(const T& record) {
    for (const bool pretty : {true, false}) {
        const std::string written = engine::toJsonText(record, pretty);
        const engine::JsonRecordRead<T> reread = engine::readJsonRecord<T>(written);
        fuzzRequire(reread.record.has_value(), "a written record reads back");
        fuzzRequire(reread.fellBack.empty(), "every written field reads back as written");
        fuzzRequire(engine::toJsonText(*reread.record, pretty) == written,
                    "writing a reread record changes nothing");
    }
}
