#pragma once

#include <string>

// One game's save file as the set-up at start (and the data deletion) handles it: the controller
// gets its path in the data folder, reads its file (or a fresh record when there is none) and
// writes the record straight back in its own form.
template <class Controller>
struct GameSaveFile {
    std::string Controller::*pathField;
    const char* fileName;  // with its leading "/"
    void (*load)(Controller&);
    void (*save)(Controller&);

    void SetUp(Controller& controller, const std::string& dataFolder) const {
        controller.*pathField = dataFolder + fileName;
        load(controller);
        save(controller);
    }
};
