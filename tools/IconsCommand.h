#pragma once

#include <ostream>
#include <string>
#include <vector>

// `muddle icons --out DIR`: the app's icons for a phone's home screen (DIR/icon-192.png and
// DIR/icon-512.png), the book's front cover on a square. `args` are the words after "icons".
// Returns the process exit status.
int runIconsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
