#pragma once

#include <istream>
#include <string>
#include <vector>

// Reads a scenario file line by line and splits each line into words. A UTF-8 byte-order mark
// at the start and a carriage return at a line's end are skipped; a line that is not text
// (control bytes, broken UTF-8) is an error, so a binary file stops at its first line instead of
// running whatever its bytes happen to spell.
class ScenarioScript {
public:
    explicit ScenarioScript(std::istream& in);

    // The next line with words in it: false at the end of the file. Throws std::invalid_argument
    // for a line that is not text or does not split; lineNumber() and printableLine() then name it.
    bool next(std::vector<std::string>& words);

    int lineNumber() const { return lineNumber_; }
    // The current line as it can be shown on a terminal: bytes that are not printable text as \xNN.
    std::string printableLine() const { return printable(line_); }

    // Splits a line into words; double quotes group words (\" and \n inside), # starts a comment.
    static std::vector<std::string> split(const std::string& line);
    static std::string printable(const std::string& text);

private:
    std::istream& in_;
    std::string line_;
    int lineNumber_ = 0;
};
