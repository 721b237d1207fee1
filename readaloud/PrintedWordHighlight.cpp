/*
 * Switches on the mark of the last printed word that starts at or before a text position and
 * switches the others off.
 */
#include "readaloud/PrintedWordHighlight.h"

#include "engine/core/SceneObject.h"

void PrintedWordHighlight::lightWordAt(long textPosition) {
    int at = -1;
    // Stops at the first later start, so words must be sorted by textBegin: with starts 0, 4 and
    // 9, position 6 gives word 1.
    if (textPosition >= 0)
        for (std::size_t i = 0; i < words.size() && words[i].textBegin <= static_cast<std::size_t>(textPosition); ++i)
            at = static_cast<int>(i);
    lit_ = at;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i].mark) words[i].mark->setActive(static_cast<int>(i) == at);
}
