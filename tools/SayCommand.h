#pragma once

#include <ostream>
#include <string>
#include <vector>

// `muddle say PAGE [--language L] --out FILE.wav`: a page's line of the story, spoken as the app
// reads it aloud, written as a WAVE file. 0 when written, 1 when it could not be spoken or
// written, 2 when called wrongly.
int runSayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
