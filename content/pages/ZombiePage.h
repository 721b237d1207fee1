#pragma once

#include "content/PageTargets.h"

namespace content::pages {

// Page13, the pumpkin zombies: eight zombies walking their lanes across the page, the game layer
// with its start menu, heads-up display, pause and game-over windows, and the record's manager.
// The page becomes a game page with its pause window as the page's pause menu.
void buildPumpkinZombies(Page page);

}  // namespace content::pages
