#pragma once

// What a game's best-score label shows while no best exists yet: a dash, read the same in every
// language (a best time of "0:00" would read as a game won in no time).
inline constexpr const char* kNoBestText = "–";
