#pragma once

// Names the tile template and the win heading share with the code.
namespace matchit_names {
inline constexpr const char* kFlipUp = "flipUp";      // tile animator trigger: turn the picture up
inline constexpr const char* kFlipDown = "flipDown";  // tile animator trigger: turn the back up
inline constexpr const char* kNewHighScoreKey = "NewHighScore";
inline constexpr const char* kCongratulationsKey = "Congratulations";
}  // namespace matchit_names
