#pragma once

#include <ostream>
#include <string>
#include <vector>

// `muddle book --out DIR`: writes DIR/TARGET.png for every page target and DIR/book.pdf.
// `args` are the words after "book". Returns the process exit status.
int runBookCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
