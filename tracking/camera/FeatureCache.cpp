/*
 * Converts target descriptions to a flat byte string and back, and keeps those strings as files in
 * one folder. encode and decode mirror each other field by field, with Writer appending raw values
 * and Reader taking them off under length checks; a hash of everything before it closes the file.
 * store writes what encode returns and then clears out the target's older files, while load runs
 * readFile, decode and a comparison of key and name. A change to the order or type of a field must
 * be made on both sides, together with a new kFormatVersion.
 */
#include "tracking/camera/FeatureCache.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/io/FileAccess.h"

namespace tracking {

namespace {

constexpr char kMagic[8] = {'M', 'D', 'L', 'F', 'E', 'A', 'T', '\n'};
// Bump when the layout below changes.
constexpr std::uint32_t kFormatVersion = 3;

// Far above any real description: a page picture's side, the working image's side, the counts.
constexpr int kMaxPictureSide = 20000;
constexpr int kMaxWorkingSide = 4096;
// decode holds each count against its limit before sizing anything from it. 1u << 18 is 262144
// features, whose descriptors take 8 MiB at 32 bytes each.
constexpr std::uint32_t kMaxFeatures = 1u << 18;
constexpr std::uint32_t kMaxFollowPoints = 1u << 14;
constexpr std::uint32_t kMaxName = 128;
// Leaves room above what the other limits add up to, about 27 MiB: 16 for a 4096 by 4096 working
// image, 8 for descriptors, 2 for feature points and under 1 for the rest.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
// Features may lie a little beyond the picture's edge (they are found on padded views).
constexpr float kPointMargin = 64.f;
constexpr int kDescriptorBytes = 32;
// Far above the views a picture is described on.
constexpr std::uint8_t kMaxScales = 32;
constexpr std::uint8_t kMaxSlants = 16;
// Origins are written as raw memory, so a new field or padding would silently change the file
// layout; this stops the build instead.
static_assert(sizeof(FeatureOrigin) == 3);

class Writer {
public:
    template <class T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const char*>(&value);
        out_.append(p, sizeof value);
    }
    void putBytes(const void* data, std::size_t n) { out_.append(static_cast<const char*>(data), n); }
    void putPoints(const std::vector<cv::Point2f>& points) {
        // The count goes first because takePoints needs it to size its list.
        put(static_cast<std::uint32_t>(points.size()));
        for (const cv::Point2f& p : points) {
            put(p.x);
            put(p.y);
        }
    }
    std::string& text() { return out_; }

private:
    std::string out_;
};

// Walks over bytes it does not own, so they must outlive it. at_ never passes the end, which keeps
// the unsigned subtraction in the length checks from wrapping. A take or takeBytes that fails
// leaves at_ where it was.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <class T>
    bool take(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (bytes_.size() - at_ < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool takeBytes(void* data, std::size_t n) {
        if (bytes_.size() - at_ < n) return false;
        // An empty read may come with a null pointer, which memcpy does not allow even for zero
        // bytes.
        if (n > 0) std::memcpy(data, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    // A non-empty list of at most `limit` finite points within the picture (and its margin).
    bool takePoints(std::vector<cv::Point2f>& points, std::uint32_t limit, cv::Size picture) {
        std::uint32_t n = 0;
        // The count is compared with the bytes left before the list is resized, by division so
        // that nothing can overflow. With 20 bytes left, 20 / 8 gives 2, so a count of 3 is
        // refused.
        if (!take(n) || n == 0 || n > limit || (bytes_.size() - at_) / (2 * sizeof(float)) < n) return false;
        points.resize(n);
        for (cv::Point2f& p : points) {
            if (!take(p.x) || !take(p.y)) return false;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            if (p.x < -kPointMargin || p.y < -kPointMargin || p.x > picture.width + kPointMargin ||
                p.y > picture.height + kPointMargin)
                return false;
        }
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::span<const std::uint8_t> asBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Target names become file names: anything but letters, digits, '-' and '_' is replaced.
std::string fileStem(std::string_view name) {
    // Dots and path separators are replaced too: "../a" becomes "___a" and cannot lead out of the
    // cache folder.
    std::string stem;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        stem += plain ? c : '_';
    }
    return stem.empty() ? std::string("_") : stem;
}

}  // namespace

std::optional<std::string> FeatureCache::readFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code ec;
    // A missing file, a directory and a symbolic link all stop here.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that became shorter after its size was taken fails this read, so a partly filled
    // string is never returned.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

// Mixes the length in first, then each 8-byte word, then the zero-padded rest. Without the length,
// three bytes and the same three followed by a zero byte would hash alike. The shift in mix brings
// high bits down, since multiplication only carries upwards. Any change here makes the checksums
// of existing files fail, and keys computed with it change too.
std::uint64_t FeatureCache::hash(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
    const auto mix = [](std::uint64_t h, std::uint64_t v) {
        h ^= v;
        h *= 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 31);
    };
    std::uint64_t h = mix(seed ^ 0x243F6A8885A308D3ull, bytes.size());
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        h = mix(h, word);
    }
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    return mix(h, tail);
}

std::string FeatureCache::encode(const TargetDescription& d, std::uint64_t key) {
    // Origins and descriptors are stored without counts of their own; decode sizes both from the
    // number of feature points.
    CV_Assert(d.featureOrigins.size() == d.featurePoints.size());
    Writer w;
    w.putBytes(kMagic, sizeof kMagic);
    w.put(kFormatVersion);
    w.put(key);
    w.put(static_cast<std::uint32_t>(d.name.size()));
    w.putBytes(d.name.data(), d.name.size());
    w.put(static_cast<std::int32_t>(d.pictureSize.width));
    w.put(static_cast<std::int32_t>(d.pictureSize.height));
    w.put(d.workingScale);
    w.put(static_cast<std::int32_t>(d.working.cols));
    w.put(static_cast<std::int32_t>(d.working.rows));
    // Rows of a cv::Mat may have gaps between them, so they are written one at a time. decode can
    // read the block in one go because the matrix it creates is continuous.
    for (int y = 0; y < d.working.rows; ++y)
        w.putBytes(d.working.ptr(y), static_cast<std::size_t>(d.working.cols));
    w.putPoints(d.featurePoints);
    for (int r = 0; r < d.descriptors.rows; ++r) w.putBytes(d.descriptors.ptr(r), kDescriptorBytes);
    for (const FeatureOrigin& o : d.featureOrigins) w.put(o);
    w.putPoints(d.followPoints);
    // The hash is computed before put appends it, so it covers all the earlier bytes and not
    // itself.
    w.put(hash(asBytes(w.text())));
    return std::move(w.text());
}

std::optional<CachedTarget> FeatureCache::decode(std::span<const std::uint8_t> bytes) {
    // The subtraction on the next line would wrap for input shorter than the checksum. The least
    // accepted here is 16 bytes, magic and checksum.
    if (bytes.size() < sizeof kMagic + sizeof(std::uint64_t)) return std::nullopt;
    const std::span<const std::uint8_t> content = bytes.first(bytes.size() - sizeof(std::uint64_t));
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + content.size(), sizeof checksum);
    // A matching checksum only shows that the bytes are as they were written; the values still
    // have to pass the range checks below.
    if (checksum != hash(content)) return std::nullopt;

    Reader r(content);
    char magic[sizeof kMagic];
    std::uint32_t version = 0, nameLength = 0;
    CachedTarget cached;
    TargetDescription& d = cached.description;
    if (!r.takeBytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return std::nullopt;
    if (!r.take(version) || version != kFormatVersion || !r.take(cached.key)) return std::nullopt;
    if (!r.take(nameLength) || nameLength == 0 || nameLength > kMaxName) return std::nullopt;
    d.name.resize(nameLength);
    if (!r.takeBytes(d.name.data(), nameLength)) return std::nullopt;

    std::int32_t width = 0, height = 0, cols = 0, rows = 0;
    if (!r.take(width) || !r.take(height) || !r.take(d.workingScale) || !r.take(cols) || !r.take(rows))
        return std::nullopt;
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) return std::nullopt;
    if (!std::isfinite(d.workingScale) || d.workingScale <= 0) return std::nullopt;
    if (cols < 1 || rows < 1 || cols > kMaxWorkingSide || rows > kMaxWorkingSide) return std::nullopt;
    // The working image is the picture at the working scale, rounded.
    if (std::abs(cols - width * d.workingScale) > 2 || std::abs(rows - height * d.workingScale) > 2)
        return std::nullopt;
    d.pictureSize = {width, height};
    d.working.create(rows, cols, CV_8U);
    if (!r.takeBytes(d.working.data, d.working.total())) return std::nullopt;

    // Has to come before the descriptors and origins, as it fixes how many of each follow.
    if (!r.takePoints(d.featurePoints, kMaxFeatures, d.pictureSize)) return std::nullopt;
    d.descriptors.create(static_cast<int>(d.featurePoints.size()), kDescriptorBytes, CV_8U);
    if (!r.takeBytes(d.descriptors.data, d.descriptors.total())) return std::nullopt;
    d.featureOrigins.resize(d.featurePoints.size());
    for (FeatureOrigin& o : d.featureOrigins)
        if (!r.take(o) || o.scale >= kMaxScales || o.slant >= kMaxSlants) return std::nullopt;
    // Bytes left over after the last list make the whole file invalid.
    if (!r.takePoints(d.followPoints, kMaxFollowPoints, d.pictureSize) || !r.atEnd()) return std::nullopt;
    return cached;
}

std::filesystem::path FeatureCache::fileFor(std::string_view name, std::uint64_t key) const {
    std::ostringstream file;
    // For the name "cover" and key 255 this gives "cover-ff.features". The hexadecimal key
    // contains no '-', which the clean-up in store relies on.
    file << fileStem(name) << "-" << std::hex << key << ".features";
    return folder_ / file.str();
}

std::optional<TargetDescription> FeatureCache::load(std::string_view name, std::uint64_t key) const {
    const auto bytes = readFile(fileFor(name, key), kMaxFileBytes);
    if (!bytes) return std::nullopt;
    auto cached = decode(asBytes(*bytes));
    // A file that belongs to another target or picture is never used, whatever its name says.
    if (!cached || cached->key != key || cached->description.name != name) return std::nullopt;
    return std::move(cached->description);
}

bool FeatureCache::store(const TargetDescription& description, std::uint64_t key) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = fileFor(description.name, key);
    // The new file is written before any old one is removed, so a failed write returns with the
    // older files still in place.
    if (!engine::FileAccess::writeAll(file.string(), encode(description, key))) return false;
    // Files of this target made from older pictures or by an older tracker are of no more use.
    const std::string prefix = fileStem(description.name) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string other = entry.path().filename().string();
        // For "page" the prefix is "page-": "page-1f.features" is removed, but
        // "page-2-1f.features" has another '-' after the prefix, belongs to "page-2" and stays.
        if (entry.path() != file && other.rfind(prefix, 0) == 0 && entry.path().extension() == ".features" &&
            other.find('-', prefix.size()) == std::string::npos)
            std::filesystem::remove(entry.path(), ec);
    }
    return true;
}

void FeatureCache::removeStaleTemporaries() const {
    std::error_code ec;
    // The folder may not exist until the first store, and then there is nothing to remove.
    if (std::filesystem::is_directory(folder_, ec))
        engine::FileAccess::removeStaleTemporaries(folder_.string());
}

}  // namespace tracking
