/*
 * Converts math types and basic values to and from JSON. Vectors, quaternions and colours become
 * objects with one key per component, through two shared helpers that hand each float to the
 * scalar overloads. Writing fails as a whole, while reading falls back piece by piece and collects
 * the paths of what was not taken.
 */
#include "engine/io/JsonValue.h"

#include <cfloat>

namespace engine {

namespace {

std::optional<Json> writeComponents(std::initializer_list<std::pair<const char*, float>> components) {
    Json object = Json::object();
    // Json keeps insertion order, so the list given here sets the key order in the file.
    for (const auto& [name, value] : components) {
        std::optional<Json> written = writeJsonValue(value);
        // One component that is not finite drops the whole value; a record field then gets its
        // default in full, not a mix.
        if (!written) return std::nullopt;
        object[name] = std::move(*written);
    }
    return object;
}

void readComponents(const Json& json, std::initializer_list<std::pair<const char*, float*>> components,
                    const std::string& path, JsonFallbacks& fellBack) {
    if (!json.is_object()) {
        // Reports the value once under its own path, not once per component.
        fellBack.push_back(path);
        return;
    }
    // At path "pos", {"x": 1, "y": "a"} sets x, keeps y and reports "pos.y".
    for (const auto& [name, value] : components) readJsonMember(json, name, *value, path, fellBack);
}

}  // namespace

std::optional<Json> writeJsonValue(Vec2 v) {
    return writeComponents({{"x", v.x}, {"y", v.y}});
}
std::optional<Json> writeJsonValue(Vec3 v) {
    return writeComponents({{"x", v.x}, {"y", v.y}, {"z", v.z}});
}
std::optional<Json> writeJsonValue(Quat q) {
    return writeComponents({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
}
std::optional<Json> writeJsonValue(Color c) {
    return writeComponents({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

void readJsonValue(const Json& json, bool& value, const std::string& path, JsonFallbacks& fellBack) {
    // Nothing is coerced: 1 and "true" both fall back.
    if (json.is_boolean())
        value = json.get<bool>();
    else
        fellBack.push_back(path);
}

void readJsonValue(const Json& json, std::string& value, const std::string& path, JsonFallbacks& fellBack) {
    if (json.is_string())
        value = json.get<std::string>();
    else
        fellBack.push_back(path);
}

void readJsonValue(const Json& json, double& value, const std::string& path, JsonFallbacks& fellBack) {
    // Integers count as numbers too, so 3 reads as 3.0.
    if (json.is_number() && std::isfinite(json.get<double>()))
        value = json.get<double>();
    else
        fellBack.push_back(path);
}

void readJsonValue(const Json& json, float& value, const std::string& path, JsonFallbacks& fellBack) {
    // A number beyond a float's range would turn into infinity (a pause time of 1e39 would never
    // run out): it keeps the default instead.
    if (json.is_number() && std::fabs(json.get<double>()) <= FLT_MAX)
        value = static_cast<float>(json.get<double>());
    else
        fellBack.push_back(path);
}

void readJsonValue(const Json& json, Vec2& v, const std::string& path, JsonFallbacks& fellBack) {
    readComponents(json, {{"x", &v.x}, {"y", &v.y}}, path, fellBack);
}
void readJsonValue(const Json& json, Vec3& v, const std::string& path, JsonFallbacks& fellBack) {
    readComponents(json, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, path, fellBack);
}
void readJsonValue(const Json& json, Quat& q, const std::string& path, JsonFallbacks& fellBack) {
    readComponents(json, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}, path, fellBack);
}
void readJsonValue(const Json& json, Color& c, const std::string& path, JsonFallbacks& fellBack) {
    // A colour without "a" keeps the alpha it already had, and the path ending in ".a" is
    // reported.
    readComponents(json, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, path, fellBack);
}

}  // namespace engine
