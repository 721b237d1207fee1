#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// The achievements menu's pictures share how something new arrives.
namespace NewItemPresentation {

inline constexpr const char* kFallInPlaceTrigger = "FallInPlace";
// Game-time seconds between the arrival and the shine.
inline constexpr double kShineDelay = 0.5;

// The arrival: the animator (if any) gets "FallInPlace".
void FallInPlace(const engine::Ref<engine::Animator>& animator);

}  // namespace NewItemPresentation
