#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks. Scaled time stops at time scale 0; unscaled time always runs. Inside a
// physics step deltaTime() is the fixed step, as components expect there.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;
    // Tolerance for comparing clocks with deadlines. Durations mostly come from float fields
    // (0.2f is 0.2000000030 s); a microsecond keeps a wait of whole frames from slipping a frame.
    static constexpr double kEpsilon = 1e-6;

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime * (timeScale_ > 0 ? 1 : 0) : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return kFixedDeltaTime; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    // Front-end pacing settings; the headless player ignores them.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int count) { vSyncCount_ = count; }

    // Engine side.
    void beginFrame(double unscaledDelta);
    void markLevelLoaded() { levelLoadTime_ = time_; }
    void setInFixedStep(bool inStep) { inFixedStep_ = inStep; }

private:
    double timeScale_ = 1;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double levelLoadTime_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool inFixedStep_ = false;
};

}  // namespace engine
