#pragma once

#include <ostream>
#include <string>
#include <vector>

// `muddle soak [--frames N] [--seed N] [--data-dir DIR] [--report N]`: starts the app headless
// and plays it at random (see SoakRun) for N frames (default 1,000,000), printing the resident
// memory at the start, every `--report` frames and at the end. The data folder is a fresh one
// that is removed afterwards unless one is given. Returns the process exit status.
int runSoakCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
