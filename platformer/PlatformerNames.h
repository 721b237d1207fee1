#pragma once

// Names that the platformer page's scene, files and language table share with its code.
namespace platformer {

inline constexpr const char* kSaveFileName = "ranchSaveData.json";
// The hero's collider, and the platforms' solid boxes and the trigger volumes on top of them.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kPlatformTag = "Platform";
// The hero's animator parameters.
inline constexpr const char* kJumpTrigger = "jump";
inline constexpr const char* kGroundedBool = "isGrounded";
// Keys of the game-over heading.
inline constexpr const char* kGameOverKey = "GameOver";
inline constexpr const char* kNewHighScoreKey = "NewHighScore";

}  // namespace platformer
