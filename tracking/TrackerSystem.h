#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "tracking/TrackerSource.h"

namespace engine {
class Engine;
}

namespace tracking {

class ImageTargetBehaviour;

// The per-frame tracker: before the components' updates it asks its source what it sees and
// passes each observation to the page target of that name, whose handlers then hear any change.
class TrackerSystem : public engine::EngineSystem {
public:
    explicit TrackerSystem(engine::Engine& engine) : engine_(engine) {}

    // The source the tracker asks each frame; without one nothing is ever found.
    void setSource(std::unique_ptr<TrackerSource> source) { source_ = std::move(source); }
    TrackerSource* source() const { return source_.get(); }

    // The active page target with this tracked name, if any.
    ImageTargetBehaviour* findTarget(const std::string& name) const;

    void input() override;

private:
    engine::Engine& engine_;
    std::unique_ptr<TrackerSource> source_;
};

}  // namespace tracking
