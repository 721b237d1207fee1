#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

// The application's life as the window (or the phone) reports it: sent away and brought back,
// and closed. Every active, enabled component hears of it through onApplicationPause(bool) and
// onApplicationQuit. The app asks to end through requestQuit; the front end then closes.
class ApplicationEvents : public EngineSystem {
public:
    explicit ApplicationEvents(Engine& engine) : engine_(engine) {}

    // From the front end (or a test). Pausing twice tells the components once.
    void pause();
    void resume();
    void quit();

    bool paused() const { return paused_; }
    bool quitting() const { return quitting_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void tellPause(bool paused);

    Engine& engine_;
    bool paused_ = false;
    bool quitting_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
