#pragma once

#include <string>

// How the zombie page and the high-score display write a time in seconds: whole minutes, a colon
// and two-digit seconds, from the whole seconds (65.4 → "1:05", 3725 → "62:05"; no hour field).
std::string minutesAndSecondsText(float seconds);
