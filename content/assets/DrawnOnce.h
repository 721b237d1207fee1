#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Asset.h"
#include "engine/render/Resources.h"

namespace content {

// A set of pictures drawn in code (a struct with a static draw()), drawn once per engine and
// shared by every page and menu that shows them: painting them is a large part of building the
// main scene, and several pages show the same ones.
template <class Pictures>
const Pictures& drawnOnce(engine::Engine& engine, const std::string& name) {
    struct Held : engine::Asset {
        Pictures pictures;
    };
    auto& resources = engine.system<engine::Resources>();
    if (const std::shared_ptr<Held> held = resources.load<Held>(name)) return held->pictures;
    auto held = std::make_shared<Held>();
    held->pictures = Pictures::draw();
    resources.add(name, held);  // keeps them for the engine's life
    return held->pictures;
}

}  // namespace content
