// `muddle_features --out FILE`: describes every page of the book with the app's own describer
// and writes the features the app ships (read-only), keyed as the app checks them. The build
// runs it to make book.features beside the muddle executable.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tracking/camera/BookTargets.h"

namespace {

constexpr const char* kUsage =
    "usage: muddle_features --out FILE\n"
    "Describes the book's pages and writes the page features the app ships (FILE, read-only).\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << kUsage;
        return 0;
    }
    if (args.size() != 2 || args[0] != "--out" || args[1].empty()) {
        std::cerr << kUsage;
        return 2;
    }
    if (!tracking::writeBookFeatures(args[1])) {
        std::cerr << "muddle_features: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
