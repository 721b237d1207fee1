/*
 * Holds an optional index into a fixed list of targets; digit keys and steps both go through
 * choose, where the index changes and the reports go out.
 */
#include "engine/frontend/PagePicker.h"

namespace engine {

PagePicker::PagePicker(std::vector<std::string> targets, Report report)
    : targets_(std::move(targets)), report_(std::move(report)) {}

void PagePicker::pressDigit(int digit) {
    if (digit < 0 || digit > 9) return;
    const std::size_t index = digit == 0 ? 9 : static_cast<std::size_t>(digit - 1);
    if (index >= targets_.size()) return;
    choose(chosen_ == index ? std::nullopt : std::optional<std::size_t>(index));
}

void PagePicker::step(int direction) {
    if (targets_.empty() || direction == 0) return;
    const std::size_t count = targets_.size();
    if (!chosen_) {
        choose(direction > 0 ? 0 : count - 1);
        return;
    }
    // Adding count first keeps the unsigned index from dropping below zero: with 28 targets,
    // stepping back from 0 gives 27 % 28 = 27.
    choose(direction > 0 ? (*chosen_ + 1) % count : (*chosen_ + count - 1) % count);
}

std::string PagePicker::describeChoice() const {
    if (!chosen_) return "no page";
    return targets_[*chosen_] + " (" + std::to_string(*chosen_ + 1) + " of " +
           std::to_string(targets_.size()) + ")";
}

void PagePicker::choose(std::optional<std::size_t> index) {
    if (index && *index >= targets_.size()) return;
    if (index == chosen_) return;
    if (chosen_ && report_) report_(targets_[*chosen_], false);
    // Changed between the two reports, so a callback that asks chosen() sees the old page during
    // the loss and the new one during the find.
    chosen_ = index;
    if (chosen_ && report_) report_(targets_[*chosen_], true);
}

}  // namespace engine
