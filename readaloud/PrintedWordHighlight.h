#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The marks over the words a page prints, lying on the paper in page space under the page
// target, so they follow the tracked page. One mark is lit at a time, over the word being read.
class PrintedWordHighlight : public engine::Component {
public:
    struct PrintedWord {
        engine::Ref<engine::SceneObject> mark;
        std::size_t textBegin = 0;  // where the word starts in the printed line, in code points
    };
    std::vector<PrintedWord> words;

    // Lights the printed word that holds the code point `textPosition` of the line; nothing lit
    // for a negative position.
    void lightWordAt(long textPosition);
    void clear() { lightWordAt(-1); }
    // The printed word lit now, -1 for none.
    int litWord() const { return lit_; }

private:
    int lit_ = -1;
};
