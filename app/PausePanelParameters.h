#pragma once

// Animator booleans of the pause and scan-loss panels.
namespace pause_panel {
inline constexpr const char* kMenuUp = "Menu Up";  // the panel slides in while true
inline constexpr const char* kFadeIn = "Fade In";  // the darkening fades in while true
inline constexpr const char* kShrink = "Shrink";   // the countdown bar shrinks while true
}  // namespace pause_panel
