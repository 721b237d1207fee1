// Scenario files: lines, words and the numbers commands take.
#include <sstream>
#include <stdexcept>

#include "fuzz/FuzzCheck.h"
#include "tools/ScenarioNumber.h"
#include "tools/ScenarioScript.h"

namespace {

// Gives one word to the three number readers, each in its own try block, so a word that one of
// them refuses with std::invalid_argument still reaches the next. Any other exception leaves this
// function.
void readNumbers(const std::string& word) {
    try {
        ScenarioNumber::whole(word, "count", 0, ScenarioNumber::kMaxFrames);
    } catch (const std::invalid_argument&) {
    }
    try {
        const double seconds = ScenarioNumber::seconds(word, "seconds");
        // Both comparisons are false for NaN, so a NaN result fails here just as a number out of
        // range does.
        fuzzRequire(seconds >= 0 && seconds <= ScenarioNumber::kMaxSeconds, "seconds in range");
    } catch (const std::invalid_argument&) {
    }
    try {
        static_cast<void>(static_cast<float>(ScenarioNumber::real(word, "x")));
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ScenarioScript script(in);
    std::vector<std::string> words;
    while (true) {
        try {
            if (!script.next(words)) break;
            for (const std::string& word : words) readNumbers(word);
        } catch (const std::invalid_argument&) {
            // The runner stops here with the file and line; what it shows must be plain text.
            for (const char c : script.printableLine()) {
                // Plain char may be signed: byte 0xC3 would then compare as -61 and fail the 0x20
                // test, though bytes from 0x80 up are accepted here.
                const auto byte = static_cast<unsigned char>(c);
                fuzzRequire((byte >= 0x20 || byte == '\t') && byte != 0x7F,
                            "a refused line is shown escaped");
            }
            break;
        }
    }
    return 0;
}
