/*
 * Advances an engine by repeating its step with one fixed duration, counted either in frames or in
 * unscaled time.
 */
#include "engine/core/HeadlessPlayer.h"

namespace engine {

HeadlessPlayer::HeadlessPlayer(std::uint32_t seed, double frameDuration)
    : engine_(std::make_unique<Engine>(seed)), frameDuration_(frameDuration) {}

void HeadlessPlayer::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(frameDuration_);
}

void HeadlessPlayer::runSeconds(double seconds) {
    // The 1e-9 of slack keeps rounding in the summed frame times from costing an extra frame.
    const double end = engine_->time().unscaledTime() + seconds - 1e-9;
    while (engine_->time().unscaledTime() < end) engine_->step(frameDuration_);
}

}  // namespace engine
