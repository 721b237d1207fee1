/*
 * Enabling rewinds the sequence; each tap hands arrayIndex by reference to playSequenceStep(),
 * which advances it.
 */
#include "page/SceneSoundOnClickSequence.h"

#include "page/SoundLists.h"

void SceneSoundOnClickSequence::onEnable() { arrayIndex = 0; }

void SceneSoundOnClickSequence::onTap() { playSequenceStep(soundSequence, arrayIndex, turnOffPrevious); }
