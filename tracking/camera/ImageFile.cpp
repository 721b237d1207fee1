/*
 * Finds a picture's size from its header and uses it to choose how to decode the file. read first
 * works out how many halvings the JPEG decoder should do, for the wanted side and for the pixel
 * limit, and refuses what cannot be brought under the limit. MediaCodecs then decodes with the
 * matching flag, and a last resize brings the longer side down exactly.
 */
#include "tracking/camera/ImageFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "tracking/camera/MediaCodecs.h"

namespace tracking {

namespace {

// Most significant byte first, at most four bytes: 0x02 0x80 gives 2 × 256 + 128 = 640.
std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

std::int32_t littleEndian32(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                     std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

// Expects the stream just behind the two opening bytes, which sizeOf has already read.
std::optional<cv::Size> jpegSize(std::ifstream& in) {
    // Markers up to the first start-of-frame, which holds the size.
    for (int markers = 0; markers < 10000; ++markers) {
        unsigned char head[4];
        if (!in.read(reinterpret_cast<char*>(head), 2) || head[0] != 0xFF) return std::nullopt;
        const unsigned char marker = head[1];
        // These markers stand alone, with no length behind them. After a fill byte 0xFF the stream
        // steps back one, so that the second 0xFF can open the next pair.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0xFF) {
            if (marker == 0xFF) in.seekg(-1, std::ios::cur);
            continue;
        }
        if (!in.read(reinterpret_cast<char*>(head + 2), 2)) return std::nullopt;
        const std::uint32_t length = bigEndian(head + 2, 2);
        // The length counts its own two bytes; a smaller one would make the skip below wrap.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the same range but start no frame: they are Huffman tables, a
        // reserved marker and arithmetic coding conditions.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // One byte of sample precision, then height, then width, which is why the width is
            // read from the later offset.
            unsigned char frame[5];
            if (length < 7 || !in.read(reinterpret_cast<char*>(frame), 5)) return std::nullopt;
            return cv::Size(static_cast<int>(bigEndian(frame + 3, 2)),
                            static_cast<int>(bigEndian(frame + 1, 2)));
        }
        in.seekg(length - 2, std::ios::cur);
    }
    return std::nullopt;
}

bool isJpeg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[2] = {};
    return in.read(reinterpret_cast<char*>(head), 2) && head[0] == 0xFF && head[1] == 0xD8;
}

}  // namespace

std::optional<cv::Size> ImageFile::sizeOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 26 bytes reach the end of a BMP's height (22 + 4); a PNG's ends at 24.
    std::array<unsigned char, 26> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), 2)) return std::nullopt;
    if (head[0] == 0xFF && head[1] == 0xD8) return jpegSize(in);
    if (!in.read(reinterpret_cast<char*>(head.data() + 2), head.size() - 2)) return std::nullopt;
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG sizes are unsigned, so they are capped to keep the conversion to int from turning
    // negative.
    if (std::equal(kPng, kPng + 8, head.begin()))
        return cv::Size(static_cast<int>(std::min<std::uint32_t>(bigEndian(&head[16], 4), INT32_MAX)),
                        static_cast<int>(std::min<std::uint32_t>(bigEndian(&head[20], 4), INT32_MAX)));
    if (head[0] == 'B' && head[1] == 'M') {
        const std::int32_t width = littleEndian32(&head[18]), height = littleEndian32(&head[22]);
        // A BMP stored top row first has a negative height, hence abs, which is undefined for
        // INT32_MIN.
        if (width == INT32_MIN || height == INT32_MIN) return std::nullopt;
        return cv::Size(std::abs(width), std::abs(height));
    }
    return std::nullopt;
}

cv::Mat ImageFile::read(const std::filesystem::path& file, bool grey, std::string& problem, int longestSide) {
    const std::optional<cv::Size> size = sizeOf(file);
    int flags = grey ? cv::IMREAD_GRAYSCALE : cv::IMREAD_COLOR;
    if (size) {
        static constexpr int kReduced[2][3] = {
            {cv::IMREAD_REDUCED_COLOR_2, cv::IMREAD_REDUCED_COLOR_4, cv::IMREAD_REDUCED_COLOR_8},
            {cv::IMREAD_REDUCED_GRAYSCALE_2, cv::IMREAD_REDUCED_GRAYSCALE_4, cv::IMREAD_REDUCED_GRAYSCALE_8}};
        // Multiplied in 64 bits, as two int sides can overflow 32.
        const std::int64_t pixels = std::int64_t(size->width) * size->height;
        // Reductions (steps of a half) that keep the picture at least the size asked for.
        int wanted = 0;
        // For a longer side of 4000 and 640 asked for, 2000 and 1000 still suffice but 500 does
        // not, so wanted becomes 2 and the decoder delivers 1000.
        if (longestSide > 0 && isJpeg(file))
            while (wanted < 3 && std::max(size->width, size->height) >> (wanted + 1) >= longestSide) ++wanted;
        if (pixels > kMaxPixels) {
            // Each halving of the sides quarters the pixels, so step + 1 halvings take up to 96,
            // 384 or 1536 million pixels. A JPEG of 100 million gets step 1 and is read at a
            // quarter of its sides, 6.25 million; step 3 is beyond the decoder's strongest
            // reduction.
            int step = 0;
            while (step < 3 && pixels > kMaxPixels << (2 * (step + 1))) ++step;
            if (!isJpeg(file) || step == 3) {
                problem = std::to_string(size->width) + " x " + std::to_string(size->height) +
                          " pixels is too large (at most " + std::to_string(kMaxPixels) + " pixels" +
                          (isJpeg(file) ? " after reducing 8 times" : "") + ")";
                return {};
            }
            // The stronger reduction wins, so the pixel limit may take a picture below
            // longestSide; it is not enlarged again.
            wanted = std::max(wanted, step + 1);
        }
        if (wanted > 0) flags = kReduced[grey ? 1 : 0][wanted - 1];
    }
    std::string missingCodecs;
    cv::Mat image = MediaCodecs::read(file.string(), flags, &missingCodecs);
    if (image.empty()) {
        problem = missingCodecs.empty() ? "cannot read it as a picture" : missingCodecs;
        return image;
    }
    // Measured on the decoded picture, which may already be reduced.
    const int side = std::max(image.cols, image.rows);
    if (longestSide > 0 && side > longestSide) {
        const double s = double(longestSide) / side;
        cv::Mat smaller;
        // A very narrow picture keeps at least one pixel: 5000 x 2 brought to 640 would otherwise
        // round to a height of 0.
        cv::resize(image, smaller,
                   cv::Size(std::max(1, static_cast<int>(std::lround(image.cols * s))),
                            std::max(1, static_cast<int>(std::lround(image.rows * s)))),
                   0, 0, cv::INTER_AREA);
        image = smaller;
    }
    return image;
}

}  // namespace tracking
