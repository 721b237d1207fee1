#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

class AppLauncher;
namespace engine {
class Engine;
class HeadlessPlayer;
}  // namespace engine
namespace tracking {
class ScriptedTrackerSource;
}

// Plays the started app the way a restless child would, from a seed: pages come into view and
// leave it, objects and buttons are tapped where they show, sliders move, text is typed, the back
// key is pressed, the screen is tapped anywhere and time passes. The same seed plays the same run.
class SoakRun {
public:
    struct Counts {
        std::int64_t frames = 0;
        std::int64_t finds = 0;
        std::int64_t losses = 0;
        std::int64_t objectTaps = 0;
        std::int64_t buttonTaps = 0;
        std::int64_t sliders = 0;
        std::int64_t typing = 0;
        std::int64_t backKeys = 0;
        std::int64_t screenTaps = 0;
    };

    SoakRun(AppLauncher& app, std::uint32_t seed);

    // One random action and the frames it takes.
    void act();
    const Counts& counts() const { return counts_; }

private:
    void showPage();
    void losePage();
    void tapObject();
    void tapButton();
    void moveSlider();
    void typeText();
    void pressBack();
    void tapScreen(float x, float y);
    void run(int frames);
    int uniform(int lowest, int highest);

    engine::HeadlessPlayer& player_;
    engine::Engine& engine_;
    tracking::ScriptedTrackerSource& tracker_;
    std::mt19937 random_;
    std::vector<std::string> targets_;
    std::string pageInView_;
    Counts counts_;
};
