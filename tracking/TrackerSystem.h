#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "tracking/TrackerSource.h"

namespace engine {
class Engine;
}

namespace tracking {

class ARCamera;
class ImageTargetBehaviour;

// The per-frame tracker: before the components' updates it asks its source what it sees and
// passes each observation to the page target of that name, whose handlers then hear any change.
//
// The page in view (the one found last, whose scene the app shows) stays at the world origin
// with the world's axes, so that page content and physics can count on the page's own units and
// on gravity pointing into the paper. The AR camera moves instead, by the inverse of that page's
// pose; other pages seen at the same time are placed relative to the moved camera.
class TrackerSystem : public engine::EngineSystem {
public:
    explicit TrackerSystem(engine::Engine& engine) : engine_(engine) {}

    // The source the tracker asks each frame; without one nothing is ever found.
    void setSource(std::unique_ptr<TrackerSource> source) { source_ = std::move(source); }
    TrackerSource* source() const { return source_.get(); }

    // The active page target with this tracked name, if any.
    ImageTargetBehaviour* findTarget(const std::string& name) const;
    // The page at the world origin: the one most recently detected or tracked; null before any.
    ImageTargetBehaviour* pageInView() const { return pageInView_.get(); }

    // Targets join when they wake and leave when destroyed (ImageTargetBehaviour does both).
    void addTarget(ImageTargetBehaviour& target);
    void removeTarget(const ImageTargetBehaviour& target);

    void input() override;

private:
    void placeCamera(const TargetPose& pageFromCamera) const;
    // The first active AR camera, if any.
    ARCamera* arCamera() const;

    engine::Engine& engine_;
    std::unique_ptr<TrackerSource> source_;
    engine::Ref<ImageTargetBehaviour> pageInView_;
    std::vector<engine::Ref<ImageTargetBehaviour>> targets_;  // in the order they woke
    mutable engine::Ref<ARCamera> camera_;
};

}  // namespace tracking
