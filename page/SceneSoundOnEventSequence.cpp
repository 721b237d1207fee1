#include "page/SceneSoundOnEventSequence.h"

#include "page/SoundLists.h"

void SceneSoundOnEventSequence::onEnable() { arrayIndex = 0; }

void SceneSoundOnEventSequence::onDisable() {
    if (turnOffOnDisable) stopAll(soundSequence);
}

void SceneSoundOnEventSequence::PlaySoundFromSequence() {
    // Every entry gets a new pitch, not only the one about to play.
    if (randomPitch) drawPitches(soundSequence, minPitch, maxPitch, random());
    playSequenceStep(soundSequence, arrayIndex, turnOffPrevious);
}
