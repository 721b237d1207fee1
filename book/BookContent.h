#pragma once

#include <cstdint>

namespace book {

// A key of what the page pictures look like: it changes whenever the code that paints them (or
// the drawing library under it) changes, so that whatever was computed from the pictures can be
// kept between runs and trusted without painting them again.
std::uint64_t bookContentKey();

}  // namespace book
