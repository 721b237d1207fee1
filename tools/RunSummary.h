#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

// What a headless run did, told in one line at its end: a run without a window shows nothing
// else. Watches which pages come into view, in the order they first do.
class RunSummary : public engine::EngineSystem {
public:
    explicit RunSummary(engine::Engine& engine) : engine_(engine) {}

    void endOfFrame() override;
    // The app has finished starting: frames before this were the loading screen's.
    void markStarted();
    const std::vector<std::string>& pagesSeen() const { return pagesSeen_; }

    // "muddle: ran 40 frames (5 starting up, 1.1 s); pages seen: Page05; 7 screenshots in DIR; data folder
    // DIR"
    void print(std::ostream& out, const std::string& dataFolder, std::size_t screenshots,
               const std::string& screenshotFolder) const;

private:
    engine::Engine& engine_;
    std::vector<std::string> pagesSeen_;
    std::int64_t startFrames_ = 0;
};
