#pragma once

#include "content/PageTargets.h"

namespace content::pages {

// Page11, Vuraz Ozaror: four party-popper launchers on the page, the favours they shoot, the
// start menu, heads-up display, pause and game-over windows, and the game's sounds.
void buildPartyPopper(Page page);

}  // namespace content::pages
