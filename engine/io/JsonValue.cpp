/*
 * Turns the text of a record into a Json tree and moves single values between that tree and C++
 * fields, for the types that need no template. On reading, parseRecordJson makes the tree, and a
 * readJsonValue overload then either assigns its field or leaves it alone and adds a note. On
 * writing, writeJsonValue gives nothing for a value with a non-finite part. The functions share no
 * state but the fellBack list, which the caller passes along and which grows in reading order.
 */
#include "engine/io/JsonValue.h"

#include <cfloat>
#include <cstdlib>

namespace engine {

namespace {

// One non-finite component gives up the whole object: a vector of 1 and NaN yields nothing, not an
// object with x alone. Json keeps insertion order, so the list's order is the key order in the
// file.
std::optional<Json> writeComponents(std::initializer_list<std::pair<const char*, float>> components) {
    Json object = Json::object();
    for (const auto& [name, value] : components) {
        std::optional<Json> written = writeJsonValue(value);
        if (!written) return std::nullopt;
        object[name] = std::move(*written);
    }
    return object;
}

// Components are written through their pointers one at a time, so a good one counts even beside a
// bad one. Reading {"x": 3} into (1, 2) at path "pos" gives (3, 2) and a note that "pos.y" is
// missing.
void readComponents(const Json& json, std::initializer_list<std::pair<const char*, float*>> components,
                    const std::string& path, JsonFallbacks& fellBack) {
    if (!json.is_object()) {
        noteUnfit(fellBack, path, json, "an object");
        return;
    }
    for (const auto& [name, value] : components) readJsonMember(json, name, *value, path, fellBack);
}

constexpr std::size_t kLongestQuotedValue = 40;

// Used for the later characters of a word as well as its first, so the signs and the dot keep
// -Infinity, 1e+400 and 2.5 in one piece.
bool startsBareWord(char c) {
    return c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
}

// A bare word of JSON text that stands for a number no field could hold.
bool isNonFiniteNumber(const std::string& word) {
    if (word.empty()) return false;
    std::string lower;
    for (const char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string unsigned_ = lower[0] == '-' || lower[0] == '+' ? lower.substr(1) : lower;
    if (unsigned_ == "nan" || unsigned_ == "inf" || unsigned_ == "infinity") return true;
    // Keeps words such as true and null away from strtod. A lone sign leaves an empty string here,
    // whose [0] is the terminating null character, so it is refused too.
    if (!(unsigned_[0] >= '0' && unsigned_[0] <= '9')) return false;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word must be a number: 1e400 overflows to infinity and counts, 1e5 is finite and
    // does not, and 1e400x stops before its end.
    return end == word.c_str() + word.size() && !std::isfinite(value);
}

// The text with each bare non-finite number put in quotes; nothing when there is none.
std::optional<std::string> quoteNonFiniteNumbers(const std::string& text) {
    std::string out;
    bool changed = false;
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            // The character after a backslash is copied along with it, so an escaped quote does
            // not end the string. Otherwise a NaN inside a text could be taken for a bare word and
            // quoted.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            ++i;
        } else if (c == '"') {
            inString = true;
            out += c;
            ++i;
        } else if (startsBareWord(c)) {
            std::size_t end = i;
            while (end < text.size() && startsBareWord(text[end])) ++end;
            const std::string word = text.substr(i, end - i);
            if (isNonFiniteNumber(word)) {
                // {"a": NaN} becomes {"a": "NaN"}, which parses; a number field then finds a text
                // there and keeps its default.
                out += '"' + word + '"';
                changed = true;
            } else {
                out += word;
            }
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    if (!changed) return std::nullopt;
    return out;
}

// Parses a second time with exceptions on, because the non-throwing parse does not tell where it
// failed. The parse_error handler must stand first, since Json::exception is its base; other
// errors, such as a number out of range, carry no position.
std::optional<std::size_t> parseErrorByte(const std::string& text) {
    try {
        [[maybe_unused]] const Json parsed = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return error.byte;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void noteMissing(JsonFallbacks& fellBack, const std::string& path) {
    fellBack.push_back({path, "is missing", false});
}

void noteUnfit(JsonFallbacks& fellBack, const std::string& path, const Json& value,
               const std::string& wanted) {
    // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
    // throw while a mere note is being written.
    std::string shown = value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
    if (shown.size() > kLongestQuotedValue) shown = shown.substr(0, kLongestQuotedValue) + "...";
    fellBack.push_back({path, "is " + shown + ", not " + wanted, true});
}

void noteFallback(JsonFallbacks& fellBack, const std::string& path, std::string why, bool lost) {
    fellBack.push_back({path, std::move(why), lost});
}

// Five found for three kept reads "has 5 entries, not 3, the last 2 dropped" and counts as lost.
// Two found for three loses nothing. Call it only when the counts differ, as equal ones would be
// worded as a short list.
void noteFittedList(JsonFallbacks& fellBack, const std::string& path, std::size_t found, std::size_t kept) {
    const std::string entries = "has " + std::to_string(found) + " entries, not " + std::to_string(kept);
    if (found > kept)
        noteFallback(fellBack, path, entries + ", the last " + std::to_string(found - kept) + " dropped", true);
    else
        noteFallback(fellBack, path, entries + ", the rest fresh", false);
}

// The text is tried as it stands first, so the quoting pass runs only on text the parser refused.
// On success problem is left untouched.
Json parseRecordJson(const std::string& text, std::string& problem) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_discarded()) return json;
    if (const std::optional<std::string> quoted = quoteNonFiniteNumbers(text)) {
        json = Json::parse(*quoted, nullptr, false);
        if (!json.is_discarded()) return json;
    }
    if (text.empty()) {
        problem = "is empty";
    } else if (const std::optional<std::size_t> byte = parseErrorByte(text); byte && *byte >= text.size()) {
        problem = "is not JSON (it ends too soon, at byte " + std::to_string(text.size()) + ")";
    } else {
        problem = "is not JSON (at byte " + std::to_string(byte.value_or(0)) + ")";
    }
    return json;
}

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

// Nothing is converted: a 1 in the file is noted as "is 1, not true or false" and the field stays.
void readJsonValue(const Json& json, bool& value, const std::string& path, JsonFallbacks& fellBack) {
    if (json.is_boolean())
        value = json.get<bool>();
    else
        noteUnfit(fellBack, path, json, "true or false");
}

void readJsonValue(const Json& json, std::string& value, const std::string& path, JsonFallbacks& fellBack) {
    if (json.is_string())
        value = json.get<std::string>();
    else
        noteUnfit(fellBack, path, json, "a text");
}

// Integers pass is_number too, so 3 is read as 3.0.
void readJsonValue(const Json& json, double& value, const std::string& path, JsonFallbacks& fellBack) {
    if (json.is_number() && std::isfinite(json.get<double>()))
        value = json.get<double>();
    else
        noteUnfit(fellBack, path, json, "a number");
}

// The range is checked as a double, before the cast, since casting a value out of range is
// undefined. A NaN fails the comparison as well. The note tells 1e39, a number too large, from
// "42", a text.
void readJsonValue(const Json& json, float& value, const std::string& path, JsonFallbacks& fellBack) {
    // A number beyond a float's range would turn into infinity (a pause time of 1e39 would never
    // run out): it keeps the default instead.
    if (json.is_number() && std::fabs(json.get<double>()) <= FLT_MAX)
        value = static_cast<float>(json.get<double>());
    else
        noteUnfit(fellBack, path, json, json.is_number() ? "a number within a float's range" : "a number");
}

// The keys here and in the writeJsonValue overloads must stay the same, or values already saved
// would be read as missing.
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
    readComponents(json, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, path, fellBack);
}

}  // namespace engine
