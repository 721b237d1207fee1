#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// The caption of a line read aloud in a language the paper does not print: the whole line in the
// colour of what is still to come, over it the same text up to the end of the word being read in
// the lit colour, and over that the text up to its start in the colour of what has been read, so
// exactly that word stands out. The caption breaks the lines
// itself, so every layer breaks them alike; Arabic lines are shaped one by one and set from the
// right, so each layer's words fall where the whole line has them.
class ReadAloudCaption : public engine::Component {
public:
    static constexpr std::size_t kLineLength = 30;         // code points, in scripts with spaces
    static constexpr std::size_t kChineseLineLength = 14;  // signs

    engine::Ref<engine::Label> line;    // the whole line, still to come
    engine::Ref<engine::Label> lit;     // up to the end of the word being read, lit
    engine::Ref<engine::Label> before;  // up to the start of that word, read

    // Shows the caption for a line as written (logical order) in a language by settings name.
    void show(std::string_view written, std::string_view language);
    // Lights the word at [begin, begin + length) in code points of the written line.
    void lightWord(std::size_t begin, std::size_t length);
    void hide();

private:
    struct Row {
        std::size_t begin, end;  // code points of the written line
    };
    // The written line up to `end`, broken into the caption's rows and shaped as shown.
    std::string shownUpTo(std::size_t end) const;

    std::u32string written_;
    std::vector<Row> rows_;
    bool rightToLeft_ = false;
};
