#pragma once

#include <ostream>
#include <string>
#include <vector>

// `muddle strings [LANGUAGE]`: prints one language table (English when none is named) as JSON
// lines, one entry per line in table order, for translators and reviewers. `args` are the words
// after "strings". Returns the process exit status: 2 for an unknown language or extra words.
int runStringsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
