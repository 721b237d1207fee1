/*
 * Returns the picture key fixed at compile time by macro.
 */
#include "book/BookContent.h"

namespace book {

std::uint64_t bookContentKey() {
    return MUDDLE_BOOK_CONTENT_KEY;
}

}  // namespace book
