#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

using Json = nlohmann::ordered_json;

// A field that kept its default (or a list that was fitted) while a record was read: its path
// ("pauseTime", "savedStickers[3].position.x"), why ("is \"42\", not a number"), and whether
// something the file held was left unused (a value of the wrong kind, entries dropped) rather
// than only missing.
struct JsonFallback {
    std::string path;
    std::string why;
    bool lost = false;
};
// In the order they were met.
using JsonFallbacks = std::vector<JsonFallback>;

// A missing member: nothing of the file is lost.
void noteMissing(JsonFallbacks& fellBack, const std::string& path);
// A value the field cannot hold: "is VALUE, not WANTED" (a long value is cut short).
void noteUnfit(JsonFallbacks& fellBack, const std::string& path, const Json& value,
               const std::string& wanted);
// Any other fallback, in the record's own words.
void noteFallback(JsonFallbacks& fellBack, const std::string& path, std::string why, bool lost);
// The JSON of a record's file. A number no double can hold (1e400) or a NaN or Infinity, which
// JSON does not have, turns into a text of its own, so that only the field it stands in falls
// back; anything else that is not JSON gives a discarded value and `problem` says where.
Json parseRecordJson(const std::string& text, std::string& problem);

// A list of `found` entries read into one of `kept`.
void noteFittedList(JsonFallbacks& fellBack, const std::string& path, std::size_t found, std::size_t kept);

// Records declared with MUDDLE_JSON_RECORD.
template <class T>
concept JsonRecordType = requires(const Json& json, T& record, const std::string& path,
                                  JsonFallbacks& fellBack) {
    muddleReadJson(json, record, path, fellBack);
};

// One value as JSON, or nothing when it has no JSON form (a float that is not finite). Floats
// go through their shortest decimal form: 44.8f is written as 44.8, not as the double it widens
// to (44.79999923706055).
inline std::optional<Json> writeJsonValue(bool value) {
    return Json(value);
}
inline std::optional<Json> writeJsonValue(const std::string& value) {
    return Json(value);
}
template <std::integral T>
std::optional<Json> writeJsonValue(T value) {
    return Json(value);
}
template <class T>
requires std::is_enum_v<T> std::optional<Json> writeJsonValue(T value) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
}
inline std::optional<Json> writeJsonValue(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return Json(value);
}
inline std::optional<Json> writeJsonValue(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return Json(shortest);
}
std::optional<Json> writeJsonValue(Vec2 value);
std::optional<Json> writeJsonValue(Vec3 value);
std::optional<Json> writeJsonValue(Quat value);
std::optional<Json> writeJsonValue(Color value);
template <class T>
std::optional<Json> writeJsonValue(const std::vector<T>& values);
template <class T, std::size_t N>
std::optional<Json> writeJsonValue(const std::array<T, N>& values);
template <JsonRecordType T>
std::optional<Json> writeJsonValue(const T& record);

// Reads one value in place. A value of the wrong type, or a number the field cannot hold (1e39
// for a float, 2.5 or 1e10 for an int), keeps the field's current value and its path is added
// to `fellBack`; parts of a composite value (a vector's x, an array's element) fall back one by one.
void readJsonValue(const Json& json, bool& value, const std::string& path, JsonFallbacks& fellBack);
void readJsonValue(const Json& json, std::string& value, const std::string& path, JsonFallbacks& fellBack);
void readJsonValue(const Json& json, float& value, const std::string& path, JsonFallbacks& fellBack);
void readJsonValue(const Json& json, double& value, const std::string& path, JsonFallbacks& fellBack);
template <std::integral T>
void readJsonValue(const Json& json, T& value, const std::string& path, JsonFallbacks& fellBack);
template <class T>
requires std::is_enum_v<T>
void readJsonValue(const Json& json, T& value, const std::string& path, JsonFallbacks& fellBack);
void readJsonValue(const Json& json, Vec2& value, const std::string& path, JsonFallbacks& fellBack);
void readJsonValue(const Json& json, Vec3& value, const std::string& path, JsonFallbacks& fellBack);
void readJsonValue(const Json& json, Quat& value, const std::string& path, JsonFallbacks& fellBack);
void readJsonValue(const Json& json, Color& value, const std::string& path, JsonFallbacks& fellBack);
// A list that the record starts empty takes the length the file gives. A list that the record
// starts filled (a slot per level, per sticker) keeps that length: a shorter one in the file
// leaves the last slots as they were, a longer one has its extra entries dropped. Each element
// read starts from a default-made one.
template <class T>
void readJsonValue(const Json& json, std::vector<T>& values, const std::string& path,
                   JsonFallbacks& fellBack);
// A fixed array keeps its length: missing elements keep their values, extra ones are dropped.
template <class T, std::size_t N>
void readJsonValue(const Json& json, std::array<T, N>& values, const std::string& path,
                   JsonFallbacks& fellBack);
template <JsonRecordType T>
void readJsonValue(const Json& json, T& record, const std::string& path, JsonFallbacks& fellBack) {
    muddleReadJson(json, record, path, fellBack);
}

// The member `name` of an object, read into `value`; a missing member falls back.
template <class T>
void readJsonMember(const Json& object, const char* name, T& value, const std::string& objectPath,
                    JsonFallbacks& fellBack) {
    const std::string path = objectPath.empty() ? std::string(name) : objectPath + "." + name;
    const auto it = object.find(name);
    if (it == object.end()) {
        noteMissing(fellBack, path);
        return;
    }
    readJsonValue(*it, value, path, fellBack);
}

// ---- templates ----

// Any element without a JSON form leaves the whole array without one.
template <class Values>
std::optional<Json> writeJsonArray(const Values& values) {
    Json array = Json::array();
    for (const auto& value : values) {
        std::optional<Json> element = writeJsonValue(value);
        if (!element) return std::nullopt;
        array.push_back(std::move(*element));
    }
    return array;
}

template <class T>
std::optional<Json> writeJsonValue(const std::vector<T>& values) {
    return writeJsonArray(values);
}

template <class T, std::size_t N>
std::optional<Json> writeJsonValue(const std::array<T, N>& values) {
    return writeJsonArray(values);
}

template <JsonRecordType T>
std::optional<Json> writeJsonValue(const T& record) {
    Json json;
    to_json(json, record);
    return json;
}

template <std::integral T>
void readJsonValue(const Json& json, T& value, const std::string& path, JsonFallbacks& fellBack) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            value = static_cast<T>(number);
            return;
        }
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (std::in_range<T>(number)) {
            value = static_cast<T>(number);
            return;
        }
    } else if (json.is_number_float()) {
        // A whole number written with a fraction (3.0) still counts; 2.5 does not.
        const double number = json.get<double>();
        if (std::isfinite(number) && number == std::trunc(number) &&
            number >= static_cast<double>(std::numeric_limits<T>::min()) &&
            number <= static_cast<double>(std::numeric_limits<T>::max())) {
            value = static_cast<T>(number);
            return;
        }
    }
    noteUnfit(fellBack, path, json,
              json.is_number() ? "a whole number from " + std::to_string(std::numeric_limits<T>::min()) +
                                     " to " + std::to_string(std::numeric_limits<T>::max())
                               : std::string("a whole number"));
}

template <class T>
requires std::is_enum_v<T>
void readJsonValue(const Json& json, T& value, const std::string& path, JsonFallbacks& fellBack) {
    auto underlying = static_cast<std::underlying_type_t<T>>(value);
    readJsonValue(json, underlying, path, fellBack);
    value = static_cast<T>(underlying);
}

template <class T>
void readJsonValue(const Json& json, std::vector<T>& values, const std::string& path,
                   JsonFallbacks& fellBack) {
    if (!json.is_array()) {
        noteUnfit(fellBack, path, json, "a list");
        return;
    }
    const std::size_t length = values.empty() ? json.size() : values.size();
    std::vector<T> read(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (i < json.size())
            readJsonValue(json[i], read[i], path + "[" + std::to_string(i) + "]", fellBack);
        else
            read[i] = values[i];
    }
    if (json.size() != length) noteFittedList(fellBack, path, json.size(), length);
    values = std::move(read);
}

template <class T, std::size_t N>
void readJsonValue(const Json& json, std::array<T, N>& values, const std::string& path,
                   JsonFallbacks& fellBack) {
    if (!json.is_array()) {
        noteUnfit(fellBack, path, json, "a list");
        return;
    }
    for (std::size_t i = 0; i < N && i < json.size(); ++i)
        readJsonValue(json[i], values[i], path + "[" + std::to_string(i) + "]", fellBack);
    if (json.size() != N) noteFittedList(fellBack, path, json.size(), N);
}

}  // namespace engine
