#pragma once

#include <string>

namespace engine {

// Figures of a run for a benchmark to read: in the browser each one goes to the page
// (Module.figures[name], a list of numbers; web/tests/bench.mjs reads them); on the desktop the
// benchmarks measure the code directly, and these go nowhere.
class RunFigures {
public:
    static void note(const std::string& name, double value);
};

}  // namespace engine
