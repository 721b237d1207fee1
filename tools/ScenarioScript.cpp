/*
 * Turns a scenario stream into lists of words, one line with content per call. next() reads a
 * line, strips the byte-order mark and carriage return, checks length and encoding, then passes it
 * to split(). The line stays in line_ when a check throws, so the caller can still show it with
 * its number. printable() uses the same UTF-8 test to choose which bytes to show as hex.
 */
#include "tools/ScenarioScript.h"

#include <cctype>
#include <stdexcept>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// A line longer than this is no hand-written scenario line.
constexpr std::size_t kMaxLineBytes = 64 * 1024;

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t utf8Length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned lowest = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4. E2 82
    // AC gives 2, then 0x82, then 0x20AC.
    unsigned code = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms such as E0 80 80 and surrogates such as ED A0 80, which pass the lead
    // and continuation checks.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

}  // namespace

ScenarioScript::ScenarioScript(std::istream& in) : in_(in) {}

bool ScenarioScript::next(std::vector<std::string>& words) {
    while (std::getline(in_, line_)) {
        ++lineNumber_;
        if (lineNumber_ == 1 && line_.rfind(kByteOrderMark, 0) == 0)
            line_.erase(0, sizeof kByteOrderMark - 1);
        if (!line_.empty() && line_.back() == '\r') line_.pop_back();
        if (line_.size() > kMaxLineBytes) {
            // Cut before the throw so that printableLine() stays short; a character split by the
            // cut shows as \x bytes.
            line_.resize(80);
            throw std::invalid_argument("line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
        }
        for (std::size_t i = 0; i < line_.size();) {
            const std::size_t length = utf8Length(line_, i);
            if (length == 0 || isControl(static_cast<unsigned char>(line_[i])))
                throw std::invalid_argument("line is not text (byte " + std::to_string(i + 1) + ")");
            i += length;
        }
        // Blank and comment-only lines give no words and are passed over, but still count in
        // lineNumber_. If split() throws, words keeps its old content.
        words = split(line_);
        if (!words.empty()) return true;
    }
    return false;
}

std::vector<std::string> ScenarioScript::split(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        // Quotes and # are special only where a word starts: a#b is one word. "" gives an empty
        // word, and "a"b gives two words, a and b.
        if (line[i] == '"') {
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    const char next = line[++i];
                    word += next == 'n' ? '\n' : next;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i];
                }
            }
            if (!closed) throw std::invalid_argument("unclosed quote");
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string ScenarioScript::printable(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        // Steps a single byte after a bad sequence, so a good character right behind it still
        // shows whole.
        if (length == 0 || isControl(c)) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
            ++i;
        } else {
            shown.append(text, i, length);
            i += length;
        }
    }
    return shown;
}
