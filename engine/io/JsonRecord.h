#pragma once

#include <charconv>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// The value a field is written as. A float goes through its shortest decimal form, so -12.3f is
// written as -12.3 rather than as the double it widens to (-12.300000190734863).
template <class T>
const T& jsonFieldValue(const T& value) {
    return value;
}
inline double jsonFieldValue(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

// Reads one field if the object has it; a field of the wrong type keeps its default.
#define MUDDLE_JSON_READ_FIELD(field)                                      \
    if (auto it = json.find(#field); it != json.end()) {                   \
        try {                                                              \
            auto value = record.field;                                     \
            it->get_to(value);                                             \
            record.field = std::move(value);                               \
        } catch (const nlohmann::ordered_json::exception&) {               \
        }                                                                  \
    }
#define MUDDLE_JSON_WRITE_FIELD(field) json[#field] = ::engine::jsonFieldValue(record.field);

// Declares a record's JSON form inside its class: fields in this order are the keys in this order.
// Missing keys and keys of the wrong type keep the values the default constructor gives.
#define MUDDLE_JSON_RECORD(Type, ...)                                                              \
    friend void to_json(nlohmann::ordered_json& json, const Type& record) {                        \
        json = nlohmann::ordered_json::object();                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MUDDLE_JSON_WRITE_FIELD, __VA_ARGS__))            \
    }                                                                                              \
    friend void from_json(const nlohmann::ordered_json& json, Type& record) {                      \
        if (!json.is_object()) return;                                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MUDDLE_JSON_READ_FIELD, __VA_ARGS__))             \
    }

// A record as JSON text: pretty (4-space indent) or compact.
template <class T>
std::string toJsonText(const T& record, bool pretty = true) {
    Json json = record;
    return pretty ? json.dump(4) : json.dump();
}

// A record from JSON text; text that is not a JSON object counts as no record.
template <class T>
std::optional<T> fromJsonText(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    T record{};
    from_json(json, record);
    return record;
}

}  // namespace engine
