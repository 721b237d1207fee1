#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/render/Asset.h"

namespace engine {

class Engine;

// Assets loaded by name. Content registers how to make each named asset once per program
// (a ResourceRegistration beside the asset's definition); each engine instance makes an asset on
// its first load and hands the same one to every later load. Tests and content may also add
// ready-made assets to one engine instance.
class Resources : public EngineSystem {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    explicit Resources(Engine&) {}

    // The asset of that name and type, or null when there is none (or it is of another type).
    template <class T>
    std::shared_ptr<T> load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(loadAsset(name));
    }
    std::shared_ptr<Asset> loadAsset(std::string_view name);
    void add(std::string name, std::shared_ptr<Asset> asset);

    static void registerFactory(std::string name, Factory factory);
    static bool hasFactory(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_;
};

// Registers a named asset at program start:
//     static const engine::ResourceRegistration menuColors("MenuColors", [] { return ...; });
struct ResourceRegistration {
    ResourceRegistration(std::string name, Resources::Factory factory) {
        Resources::registerFactory(std::move(name), std::move(factory));
    }
};

}  // namespace engine
