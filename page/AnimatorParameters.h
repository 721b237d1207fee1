#pragma once

// Trigger names that the page scenes' animator state machines listen for.
inline constexpr const char* kClickTrigger = "click";
inline constexpr const char* kClick2Trigger = "click2";
