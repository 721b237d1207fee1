#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/LanguageTable.h"

// One printed page's line of the story in each interface language. The English is what the book
// prints on the paper; the others are read aloud and shown as a caption.
struct StoryLine {
    const char* target;  // the page target, e.g. "Page05"
    const char* english;
    const char* spanish;
    const char* portuguese;
    const char* dutch;
    const char* arabic;
    const char* french;
    const char* chinese;

    // The line in a language given by its settings name; English for an unknown name.
    std::string_view in(std::string_view language) const;
};

const std::vector<StoryLine>& storyLines();
const StoryLine* findStoryLine(std::string_view target);
// The table key of a page's line: "Story" + the target ("StoryPage05").
std::string storyLineKey(std::string_view target);

// An entry that shows its text as written.
TextFormatInfo plainEntry(std::string_view written, float fontSize, float lineSpacing);

// The read-aloud entries of one table, added at its end in every language in the same order: the
// settings switch "ReadAloud", then each page's line. `shape` turns a text as written into what a
// label shows (Arabic joins its letters; the others keep the text).
void addReadAloudEntries(LanguageTable& table, std::string_view language,
                         TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing));
