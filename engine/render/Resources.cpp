#include "engine/render/Resources.h"

namespace engine {

namespace {
// What content can make, by name. Filled by static registrations before main and only read
// afterwards, so every engine instance sees the same list.
std::map<std::string, Resources::Factory, std::less<>>& factories() {
    static std::map<std::string, Resources::Factory, std::less<>> registry;
    return registry;
}
}  // namespace

std::shared_ptr<Asset> Resources::loadAsset(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    const auto& registry = factories();
    const auto f = registry.find(name);
    if (f == registry.end() || !f->second) return nullptr;
    std::shared_ptr<Asset> made = f->second();
    if (made && made->name.empty()) made->name = std::string(name);
    loaded_.emplace(std::string(name), made);
    return made;
}

void Resources::add(std::string name, std::shared_ptr<Asset> asset) { loaded_[std::move(name)] = std::move(asset); }

void Resources::registerFactory(std::string name, Factory factory) { factories()[std::move(name)] = std::move(factory); }

bool Resources::hasFactory(std::string_view name) { return factories().count(name) != 0; }

}  // namespace engine
