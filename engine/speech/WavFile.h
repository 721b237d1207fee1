#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Mono 16-bit PCM WAVE files.
class WavFile {
public:
    struct Sound {
        std::vector<float> samples;  // -1..1
        int sampleRate = 0;
    };

    // False when the file cannot be written.
    static bool write(const std::string& path, const std::vector<float>& samples, int sampleRate);
    // Nothing when the file is missing or is not mono 16-bit PCM.
    static std::optional<Sound> read(const std::string& path);
};

}  // namespace engine
