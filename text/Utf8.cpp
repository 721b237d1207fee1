/*
 * Converts between UTF-8 bytes and code points. Neither direction reports an error: what cannot be
 * represented becomes U+FFFD, so callers always get a result.
 */
#include "text/Utf8.h"

namespace text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t value = 0;
        // The lowest value that needs this many bytes. It rejects overlong forms: C0 80 decodes to
        // 0, which is below 0x80, and so becomes U+FFFD.
        char32_t smallest = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, smallest = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from F8 up, costs one replacement and
            // one byte.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t read = 1;
        // Stops at the first byte that does not continue the sequence and leaves it to be read as
        // a new lead. E2 82 41 gives read = 2, so one U+FFFD and then 'A'.
        while (read < length && i + read < utf8.size() && isContinuation(static_cast<unsigned char>(utf8[i + read]))) {
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + read]) & 0x3F);
            ++read;
        }
        const bool valid = read == length && value >= smallest && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        out.push_back(valid ? value : kReplacement);
        i += read;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size() * 3);
    for (char32_t c : codePoints) {
        // Surrogates and values above U+10FFFF have no valid UTF-8 form.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+0667 gives C0 | 19 = D9 and then 80 | 27 = A7, in hexadecimal.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace text
