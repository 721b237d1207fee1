/*
 * Breaks a line into rows and fills up to three label layers with it. show decodes the text and
 * fixes the rows once; lightWord then cuts those same rows at the end and the start of a word, so
 * show has to come first.
 */
#include "readaloud/ReadAloudCaption.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "text/ArabicShaper.h"
#include "text/Utf8.h"

namespace {

// Commas, stops and the like, which must not start a row.
bool isChinesePunctuation(char32_t c) { return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF); }

}  // namespace

void ReadAloudCaption::show(std::string_view written, std::string_view language) {
    written_ = text::decodeUtf8(written);
    rightToLeft_ = language == "Arabic";
    const bool chinese = language == "Chinese";
    const std::size_t width = chinese ? kChineseLineLength : kLineLength;
    rows_.clear();
    // Greedy rows: at spaces, or between any two signs of Chinese.
    std::size_t start = 0;
    while (start < written_.size()) {
        std::size_t end = std::min(written_.size(), start + width);
        if (end < written_.size() && !chinese) {
            // The search includes the sign at end itself, so a word that fills the row exactly
            // stays on it. With no space after start the word is cut at the width, and the row is
            // never empty, which keeps the loop moving.
            std::size_t space = written_.rfind(U' ', end);
            if (space != std::u32string::npos && space > start) end = space;
        }
        // The punctuation sign is pulled into this row, which then holds 15 signs instead of 14.
        if (chinese && end < written_.size() && isChinesePunctuation(written_[end])) ++end;
        rows_.push_back({start, end});
        start = end;
        while (start < written_.size() && written_[start] == U' ') ++start;
    }
    const engine::TextAlignment alignment = rightToLeft_ ? engine::TextAlignment::TopRight : engine::TextAlignment::TopLeft;
    for (engine::Label* label : {line.get(), lit.get(), before.get()})
        if (label) {
            // The rows carry their own line breaks; wrapping by the label could break the layers
            // differently.
            label->wordWrap = false;
            label->alignment = alignment;
            label->text.clear();
        }
    if (line) line->text = shownUpTo(written_.size());
    object().setActive(true);
}

// With rows [0, 28) and [29, 40), an end of 33 gives the whole first row and 4 code points of the
// second.
std::string ReadAloudCaption::shownUpTo(std::size_t end) const {
    std::string out;
    for (const Row& row : rows_) {
        if (row.begin >= end) break;
        std::u32string piece = written_.substr(row.begin, std::min(row.end, end) - row.begin);
        while (!piece.empty() && piece.back() == U' ') piece.pop_back();
        if (!out.empty()) out += "\n";
        const std::string utf8 = text::encodeUtf8(piece);
        out += rightToLeft_ ? text::ArabicShaper::shape(utf8) : utf8;
    }
    return out;
}

// A call with 0 and 0 empties both upper layers, since no row begins before 0, and leaves only the
// whole line showing.
void ReadAloudCaption::lightWord(std::size_t begin, std::size_t length) {
    if (lit) lit->text = shownUpTo(begin + length);
    if (before) before->text = shownUpTo(begin);
}

void ReadAloudCaption::hide() {
    for (engine::Label* label : {line.get(), lit.get(), before.get()})
        if (label) label->text.clear();
    object().setActive(false);
}
