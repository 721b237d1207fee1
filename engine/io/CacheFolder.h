#pragma once

#include <string>

namespace engine {

// Where the app keeps what it can always make again (the tracker's page features): the user's
// XDG cache home ($XDG_CACHE_HOME or ~/.cache) under "wondrous-muddle". Unlike the temporary
// folder it is the user's own and survives a reboot.
class CacheFolder {
public:
    static std::string defaultPath();
};

}  // namespace engine
