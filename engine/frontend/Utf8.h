/*
 * Turns UTF-8 bytes into code points, taking the sequence length from the lead byte and six more
 * bits from each byte after it.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8; a malformed byte becomes U+FFFD and decoding goes on with the next byte.
inline std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // 0xC3 >> 5 is 6, so one byte follows; a stray continuation byte or a lead from 0xF8 up
        // gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the input counts as malformed too, which keeps s[i + k]
        // in range.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload: for 0xC3 0xA9 it is 0x1F, leaving 3, and (3 << 6) |
        // 0x29 gives 0xE9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine
