#pragma once

#include <functional>

namespace engine {

// The app's components own a few static fields (the live settings, the language tables, pause
// flags). Each owner registers how to put them back to their initial values; every new engine
// instance does so before anything runs, so each run starts as if nothing had used the class.
//
//     static const engine::StaticReset resetStatics([] { SettingsManager::appSettings = {}; });
class StaticReset {
public:
    explicit StaticReset(std::function<void()> reset);
    static void resetAll();
};

}  // namespace engine
