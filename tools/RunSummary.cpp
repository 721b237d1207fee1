/*
 * Collects the names of the pages seen during a run and prints them with the frame counts as one
 * line. endOfFrame gathers the names, markStarted notes the frame count at which loading ended,
 * and print joins both with the engine's clock.
 */
#include "tools/RunSummary.h"

#include <algorithm>
#include <iomanip>

#include "engine/core/Engine.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/TrackerSystem.h"

void RunSummary::endOfFrame() {
    const tracking::ImageTargetBehaviour* page = engine_.system<tracking::TrackerSystem>().pageInView();
    if (!page) return;
    const std::string& name = page->trackedName();
    // Keeps first-seen order without repeats: Page05, Page09, Page05 gives two names.
    if (std::find(pagesSeen_.begin(), pagesSeen_.end(), name) == pagesSeen_.end()) pagesSeen_.push_back(name);
}

void RunSummary::markStarted() {
    startFrames_ = engine_.time().frameCount();
}

void RunSummary::print(std::ostream& out, const std::string& dataFolder, std::size_t screenshots,
                       const std::string& screenshotFolder) const {
    const std::int64_t frames = engine_.time().frameCount();
    // The total includes the start-up frames. startFrames_ is still 0 if markStarted was not
    // called.
    out << "muddle: ran " << frames << (frames == 1 ? " frame" : " frames") << " (" << startFrames_
        << " starting up, " << std::fixed << std::setprecision(1) << engine_.time().unscaledTime()
        << std::defaultfloat << " s); pages seen: ";
    if (pagesSeen_.empty()) out << "none";
    for (std::size_t i = 0; i < pagesSeen_.size(); ++i) out << (i ? ", " : "") << pagesSeen_[i];
    if (!screenshotFolder.empty())
        out << "; " << screenshots << (screenshots == 1 ? " screenshot" : " screenshots") << " in "
            << screenshotFolder;
    out << "; data folder " << dataFolder << "\n";
}
