/*
 * Clears the manager's gamePlaying flag whenever this component is enabled; without a manager it
 * does nothing.
 */
#include "app/MatchItPauseController.h"

#include "matchit/MatchItGameManager.h"

void MatchItPauseController::onEnable() {
    if (manager) manager->gamePlaying = false;
}
