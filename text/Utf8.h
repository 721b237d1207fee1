#pragma once

#include <string>
#include <string_view>

namespace text {

// Code points of UTF-8 text; a malformed sequence reads as U+FFFD and decoding goes on after it.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace text
