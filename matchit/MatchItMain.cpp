/*
 * Fills the deal with (k + 1) / 2, which gives slot 0 the type 0, slots 1 and 2 the type 1, and so
 * on to slots 23 and 24 with type 12.
 */
#include "matchit/MatchItMain.h"

void MatchItMain::onWake() {
    for (int k = 0; k < gameSize; ++k) randomTileArray[static_cast<std::size_t>(k)] = (k + 1) / 2;
}
