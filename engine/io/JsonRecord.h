#pragma once

#include <optional>
#include <string>

#include "engine/io/JsonValue.h"

namespace engine {

#define MUDDLE_JSON_READ_FIELD(field) ::engine::readJsonMember(json, #field, record.field, path, fellBack);
// A field whose value has no JSON form (a float that is not finite) is written as the value a
// fresh record gives it, so the file stays readable.
#define MUDDLE_JSON_WRITE_FIELD(field)                         \
    if (auto written = ::engine::writeJsonValue(record.field)) \
        json[#field] = std::move(*written);                    \
    else                                                       \
        json[#field] = ::engine::writeJsonValue(fresh().field).value_or(::engine::Json());

// Declares a record's JSON form inside its class: fields in this order are the keys in this order.
// Missing keys and keys of the wrong type keep the values the default constructor gives.
#define MUDDLE_JSON_RECORD(Type, ...)                                                             \
    friend void to_json(::engine::Json& json, const Type& record) {                               \
        std::optional<Type> freshRecord;                                                          \
        [[maybe_unused]] const auto fresh = [&freshRecord]() -> const Type& {                     \
            if (!freshRecord) freshRecord.emplace();                                              \
            return *freshRecord;                                                                  \
        };                                                                                        \
        json = ::engine::Json::object();                                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MUDDLE_JSON_WRITE_FIELD, __VA_ARGS__))           \
    }                                                                                             \
    friend void muddleReadJson(const ::engine::Json& json, Type& record, const std::string& path, \
                               ::engine::JsonFallbacks& fellBack) {                               \
        if (!json.is_object()) {                                                                  \
            fellBack.push_back(path);                                                             \
            return;                                                                               \
        }                                                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MUDDLE_JSON_READ_FIELD, __VA_ARGS__))            \
    }                                                                                             \
    friend void from_json(const ::engine::Json& json, Type& record) {                             \
        ::engine::JsonFallbacks ignored;                                                          \
        muddleReadJson(json, record, "", ignored);                                                \
    }

// A record as JSON text: pretty (4-space indent) or compact.
template <class T>
std::string toJsonText(const T& record, bool pretty = true) {
    Json json;
    to_json(json, record);
    return pretty ? json.dump(4) : json.dump();
}

// What reading a record from text gave: the record (nothing when the text is not a JSON object)
// and the fields that kept their defaults because they were missing or unfit.
template <class T>
struct JsonRecordRead {
    std::optional<T> record;
    JsonFallbacks fellBack;
};

template <class T>
JsonRecordRead<T> readJsonRecord(const std::string& text) {
    JsonRecordRead<T> result;
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return result;
    result.record.emplace();
    muddleReadJson(json, *result.record, "", result.fellBack);
    return result;
}

// A record from JSON text; text that is not a JSON object counts as no record.
template <class T>
std::optional<T> fromJsonText(const std::string& text) {
    return readJsonRecord<T>(text).record;
}

}  // namespace engine
