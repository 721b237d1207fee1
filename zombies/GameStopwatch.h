#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// Holder of the stand-alone stopwatch label that page games can carry.
class GameStopwatch : public engine::Component {
public:
    // Shows the running time as two-digit minutes and seconds ("03:07") on the label of its own
    // object. Its clock is the game time since the scene was loaded, so it stands still in pauses.
    class Stopwatch : public engine::Component {
    public:
        bool triggerStart = false;
        bool triggerPause = false;
        bool triggerStop = false;
        float startTime = 0;
        float timeAtPause = 0;
        bool playing = false;
        bool paused = false;
        engine::Ref<engine::Label> watchText;
        int secondsOnly = 0;
        int minutesOnly = 0;
        float totalTime = 0;
        std::string watchString;

        void onStart() override;
        void onUpdate() override;

        void DisplayWatch();
        void StartWatch();
        void StopWatch();
        void ResetTime();
        void PauseWatch();
        float MinuteSincePlay() const;
        float SecondSincePlay() const;
        float TimeSincePlayInSeconds() const;

    private:
        float now() const;
        void show(const std::string& text);
    };
};
