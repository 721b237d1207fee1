#pragma once

#include <optional>
#include <string>

#include "engine/io/JsonValue.h"

namespace engine {

#define MUDDLE_JSON_READ_FIELD(field) ::engine::readJsonMember(json, #field, record.field, path, fellBack);
#define MUDDLE_JSON_FIELD_NAME(field) #field,
// A field whose value has no JSON form (a float that is not finite) is written as the value a
// fresh record gives it, so the file stays readable.
#define MUDDLE_JSON_WRITE_FIELD(field)                         \
    if (auto written = ::engine::writeJsonValue(record.field)) \
        json[#field] = std::move(*written);                    \
    else                                                       \
        json[#field] = ::engine::writeJsonValue(fresh().field).value_or(::engine::Json());

// Declares a record's JSON form inside its class: fields in this order are the keys in this order.
// Missing keys and keys of the wrong type keep the values the default constructor gives; keys
// the record does not have are noted as dropped.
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
            ::engine::noteUnfit(fellBack, path, json, "an object");                               \
            return;                                                                               \
        }                                                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MUDDLE_JSON_READ_FIELD, __VA_ARGS__))            \
        static constexpr const char* kFieldNames[] = {                                            \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MUDDLE_JSON_FIELD_NAME, __VA_ARGS__))};      \
        ::engine::noteUnknownMembers(json, kFieldNames, path, fellBack);                          \
    }                                                                                             \
    friend void from_json(const ::engine::Json& json, Type& record) {                             \
        ::engine::JsonFallbacks ignored;                                                          \
        muddleReadJson(json, record, "", ignored);                                                \
    }

// Notes each member of `object` that is not one of `fields` as dropped.
template <std::size_t N>
void noteUnknownMembers(const Json& object, const char* const (&fields)[N], const std::string& path,
                        JsonFallbacks& fellBack) {
    for (auto member = object.begin(); member != object.end(); ++member) {
        bool known = false;
        for (const char* field : fields) known = known || member.key() == field;
        if (!known)
            noteFallback(fellBack, path.empty() ? member.key() : path + "." + member.key(),
                         "is not part of this record, dropped", true);
    }
}

// A best score or time below zero, which no game can reach, counts as no best: it becomes 0.
// Returns whether it did.
template <class T>
bool mendNegativeBest(T& value, const std::string& path, JsonFallbacks& fellBack) {
    if (!(value < 0)) return false;
    noteFallback(fellBack, path, "is " + Json(value).dump() + ", which cannot be a best, so there is none",
                 true);
    value = 0;
    return true;
}

// A record as JSON text: pretty (4-space indent) or compact.
template <class T>
std::string toJsonText(const T& record, bool pretty = true) {
    Json json;
    to_json(json, record);
    return pretty ? json.dump(4) : json.dump();
}

// What reading a record from text gave: the record (nothing when the text is not a JSON object,
// and then `problem` says why) and the fields that kept their defaults because they were missing
// or unfit.
template <class T>
struct JsonRecordRead {
    std::optional<T> record;
    JsonFallbacks fellBack;
    std::string problem;
};

// A record that has rules of its own beyond its fields' types (a tier from 0 to 2, a best time
// that is a time) mends what breaks them after reading, noting each field it mends.
template <class T>
concept MendedAfterReading = requires(T& record, JsonFallbacks& fellBack) {
    record.MendAfterReading(fellBack);
};

template <class T>
JsonRecordRead<T> readJsonRecord(const std::string& text) {
    JsonRecordRead<T> result;
    const Json json = parseRecordJson(text, result.problem);
    if (json.is_discarded()) return result;
    if (!json.is_object()) {
        result.problem = "holds JSON but not an object";
        return result;
    }
    result.record.emplace();
    muddleReadJson(json, *result.record, "", result.fellBack);
    if constexpr (MendedAfterReading<T>) result.record->MendAfterReading(result.fellBack);
    return result;
}

// A record from JSON text; text that is not a JSON object counts as no record.
template <class T>
std::optional<T> fromJsonText(const std::string& text) {
    return readJsonRecord<T>(text).record;
}

}  // namespace engine
