/*
 * Passes pause, resume and quit on to the components, once per change of state: the flags remember
 * what was last told.
 */
#include "engine/platform/ApplicationEvents.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Handlers may create or destroy components: call through references taken beforehand.
template <class F>
void tellComponents(Engine& engine, F&& tell) {
    std::vector<Ref<Component>> receivers;
    engine.forEachComponent([&](Component& c) {
        if (c.isActiveAndEnabled()) receivers.emplace_back(&c);
    });
    // Checked again because an earlier handler may have destroyed or disabled this one. Components
    // created meanwhile are not told.
    for (const Ref<Component>& c : receivers)
        if (c && c->isActiveAndEnabled()) tell(*c);
}

}  // namespace

void ApplicationEvents::tellPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    tellComponents(engine_, [paused](Component& c) { c.onApplicationPause(paused); });
}

void ApplicationEvents::pause() {
    tellPause(true);
}
void ApplicationEvents::resume() {
    tellPause(false);
}

void ApplicationEvents::quit() {
    if (quitting_) return;
    // Set before the handlers run, so a handler that calls quit() again returns at once.
    quitting_ = true;
    tellComponents(engine_, [](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine
