#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator is playing now.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Loops played so far plus the fraction of the current one: 1.5 is halfway through the
    // second loop. A state that does not loop keeps counting past 1 while it holds its end.
    float normalizedTime = 0;
    float length = 0;  // seconds at speed 1
    float speed = 1;   // the state's own speed
    bool loop = false;

    bool isName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
