#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "page/RefList.h"

// What the sound components do to a whole list of sources at once, in list order.
void playAll(const RefList<engine::AudioSource>& sources);
void pauseAll(const RefList<engine::AudioSource>& sources);
void stopAll(const RefList<engine::AudioSource>& sources);
void setAllVolumes(const RefList<engine::AudioSource>& sources, float volume);
// Each source gets its own pitch, drawn uniformly between the bounds, one after another.
void drawPitches(const RefList<engine::AudioSource>& sources, float minPitch, float maxPitch, engine::Random& random);

// One step of a sound sequence: plays the entry at `arrayIndex` (stopping the one before it, the
// last for entry 0, when `turnOffPrevious`) and moves the index on, back to 0 after the last.
// A negative index only starts the sequence over; an index past the end plays nothing.
void playSequenceStep(const RefList<engine::AudioSource>& soundSequence, int& arrayIndex, bool turnOffPrevious);
