#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/RecordFile.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFile.h"

// One fuzz input as a record file of type T, read by the record loader the game uses.
template <class T>
struct RecordFuzz {
    std::optional<T> record;
    std::string text;  // the input as text, for readers that take the file's contents
};

template <class T>
RecordFuzz<T> loadRecordFuzz(const std::uint8_t* data, std::size_t size, const char* name) {
    static FuzzFile file;
    engine::Log log;
    RecordFuzz<T> result;
    result.record = engine::RecordFile::load<T>(file.write(data, size), name, log).record;
    result.text.assign(reinterpret_cast<const char*>(data), size);
    if (result.record) requireRoundTrip(*result.record);
    return result;
}
