#pragma once

namespace engine {

// While alive, the process's standard error goes nowhere. Sound libraries write their own
// warnings there when a machine has no sound card (several lines per back end they try); the
// caller says in one line of its own what that means.
class StderrSilencer {
public:
    StderrSilencer();
    ~StderrSilencer();
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

private:
    int saved_ = -1;  // the descriptor standard error had, restored at the end
};

}  // namespace engine
