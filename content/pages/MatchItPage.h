#pragma once

#include "content/PageTargets.h"

namespace content::pages {

// A Divaz-Iz page: the board of size × size tiles on the page, its sounds, and the game's screen
// with the pre-game, playing, pause and win windows and the countdown. `level` is the board's
// slot in matchItSaveData.json. The page becomes a game page with the game's pause window as its
// pause menu.
void buildMatchItBoard(Page page, int size, int level);

template <int Size, int Level>
void buildMatchIt(Page page) {
    buildMatchItBoard(page, Size, Level);
}

}  // namespace content::pages
