#pragma once

#include <string_view>
#include <vector>

#include "book/BookPage.h"

namespace book {

// Every page target in print order, followed by the covers of the other books.
const std::vector<BookPage>& bookPages();

// The page with this target name, or nullptr.
const BookPage* findPage(std::string_view target);

}  // namespace book
