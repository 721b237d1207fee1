/*
 * Packs described targets into one byte string and back, and carries that string to and from disk.
 * encode lays down magic, version and target count, then each FeatureCache entry behind its
 * length, and last a hash of all before it. decode reads the same fields in the same order, so the
 * two must change together. take then hands out the decoded descriptions one at a time.
 */
#include "tracking/camera/FeaturePack.h"

#include <cstring>
#include <system_error>

#include "engine/io/FileAccess.h"

namespace tracking {

namespace {

constexpr char kMagic[8] = {'M', 'D', 'L', 'F', 'P', 'A', 'C', 'K'};
// Bump when the layout below changes.
constexpr std::uint32_t kFormatVersion = 1;
// Far above the book's pack (about 9 MB for 28 pages) and a library's of a thousand pictures.
constexpr std::uintmax_t kMaxFileBytes = 1u << 30;
constexpr std::uint32_t kMaxTargets = 1u << 16;

template <class T>
void put(std::string& out, const T& value) {
    // The value goes out as it lies in memory, so T must be trivially copyable and the machine's
    // byte order is part of the format.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Takes one value off the front of `in`; with too few bytes left it returns false and changes
// neither argument.
template <class T>
bool takeValue(std::span<const std::uint8_t>& in, T& value) {
    if (in.size() < sizeof value) return false;
    std::memcpy(&value, in.data(), sizeof value);
    in = in.subspan(sizeof value);
    return true;
}

std::span<const std::uint8_t> asBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

std::string FeaturePack::encode() const {
    std::string out(kMagic, sizeof kMagic);
    put(out, kFormatVersion);
    put(out, static_cast<std::uint32_t>(targets_.size()));
    for (const CachedTarget& t : targets_) {
        const std::string entry = FeatureCache::encode(t.description, t.key);
        put(out, static_cast<std::uint64_t>(entry.size()));
        out += entry;
    }
    // The hash is worked out before put appends it, so it does not cover itself. An empty pack
    // comes to 8 + 4 + 4 + 8 = 24 bytes.
    put(out, FeatureCache::hash(asBytes(out)));
    return out;
}

std::optional<FeaturePack> FeaturePack::decode(std::span<const std::uint8_t> bytes) {
    // Without this the subtraction below could wrap and memcmp could read past the end.
    if (bytes.size() < sizeof kMagic + sizeof(std::uint64_t)) return std::nullopt;
    std::span<const std::uint8_t> in = bytes.first(bytes.size() - sizeof(std::uint64_t));
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + in.size(), sizeof checksum);
    if (checksum != FeatureCache::hash(in)) return std::nullopt;
    if (std::memcmp(in.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    in = in.subspan(sizeof kMagic);
    std::uint32_t version = 0, count = 0;
    // The count is bounded before reserve uses it to set memory aside.
    if (!takeValue(in, version) || version != kFormatVersion || !takeValue(in, count) || count > kMaxTargets)
        return std::nullopt;
    std::vector<CachedTarget> targets;
    targets.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t size = 0;
        // first and subspan do not check their argument, so the length must fit what is left.
        if (!takeValue(in, size) || size > in.size()) return std::nullopt;
        // Every description is checked as the user's cache checks its files.
        std::optional<CachedTarget> target = FeatureCache::decode(in.first(static_cast<std::size_t>(size)));
        if (!target) return std::nullopt;
        targets.push_back(std::move(*target));
        in = in.subspan(static_cast<std::size_t>(size));
    }
    // Bytes left over mean that the count and the contents disagree.
    if (!in.empty()) return std::nullopt;
    return FeaturePack(std::move(targets));
}

std::optional<FeaturePack> FeaturePack::read(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = FeatureCache::readFile(file, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    return decode(asBytes(*bytes));
}

bool FeaturePack::write(const std::filesystem::path& file) const {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!engine::FileAccess::writeAll(file.string(), encode())) return false;
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read, ec);
    return !ec;
}

std::optional<TargetDescription> FeaturePack::take(std::string_view name, std::uint64_t key) {
    for (CachedTarget& t : targets_)
        if (t.key == key && t.description.name == name && !t.description.name.empty()) {
            TargetDescription d = std::move(t.description);
            // The emptied name keeps a second take from matching this entry, which stays in
            // targets_ with its key.
            t.description = {};
            return d;
        }
    return std::nullopt;
}

}  // namespace tracking
