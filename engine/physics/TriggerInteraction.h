#pragma once

namespace engine {

// Whether a ray cast may hit trigger colliders.
enum class TriggerInteraction { Collide, Ignore };

}  // namespace engine
