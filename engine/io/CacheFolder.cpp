/*
 * Resolves the cache location through the lookup it shares with DataFolder.
 */
#include "engine/io/CacheFolder.h"

#include "engine/io/DataFolder.h"

namespace engine {

std::string CacheFolder::defaultPath() {
    return DataFolder::userFolder("XDG_CACHE_HOME", ".cache");
}

}  // namespace engine
