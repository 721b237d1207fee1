#pragma once

#include <string>

// A fresh data folder for a run that must not touch the family's own (the demo, a soak), in the
// temporary folder, named for the run and the process; it and everything in it go when this does.
class OwnDataFolder {
public:
    explicit OwnDataFolder(const std::string& runName);
    ~OwnDataFolder();
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
