#pragma once

namespace engine {

// Progress of a scene load or unload. A load runs its progress from 0 to 0.9, holds there until
// activation is allowed, then activates the scene and reports 1 and done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

    // Engine side.
    void setProgress(float p) { progress_ = p; }
    void complete() {
        progress_ = 1;
        done_ = true;
    }

private:
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine
