/*
 * Reaches the clock, routines and other engine services through the owning object, so these calls
 * need a component already attached to one.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
Time& Component::time() const { return engine().time(); }
Random& Component::random() const { return engine().random(); }
Log& Component::log() const { return engine().log(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again triggers no refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored first, so isActiveAndEnabled() already gives the new answer during the
    // refresh.
    object_->refreshComponent(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // The component's own enabled flag is not checked: a disabled component on an active object
    // can still start routines.
    if (!object_->activeInHierarchy() || destroyed_) {
        log().warning("Routine not started: " + object_->name() + " is inactive");
        return {};
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle routine) { engine().routines().stop(routine); }

void Component::stopAllRoutines() { engine().routines().stopAllOwnedBy(*this); }

std::string Component::typeName() const { return shortTypeName(typeid(*this)); }

}  // namespace engine
