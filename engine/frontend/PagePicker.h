#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Stands in for the camera on the desktop: the number keys choose which page target the camera
// "sees" (1 = the first page, ... 9, 0 = the tenth; the same key again looks away), the next and
// previous keys step through every page. A change is reported as the tracker would: the page
// seen before is lost, then the new one is found.
class PagePicker {
public:
    using Report = std::function<void(const std::string& target, bool found)>;

    PagePicker(std::vector<std::string> targets, Report report);

    // A digit key 0..9 was pressed.
    void pressDigit(int digit);
    // The next (+1) or previous (-1) page, round the end of the list; from no page, +1 is the first
    // page and -1 the last.
    void step(int direction);
    // Choose a page by its place in the list; nothing to look away.
    void choose(std::optional<std::size_t> index);

    std::optional<std::size_t> chosen() const { return chosen_; }
    const std::vector<std::string>& targets() const { return targets_; }
    // "Page05 (6 of 28)", or "no page" when none is chosen.
    std::string describeChoice() const;

private:
    std::vector<std::string> targets_;
    Report report_;
    std::optional<std::size_t> chosen_;
};

}  // namespace engine
