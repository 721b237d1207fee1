#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Where one spoken word sits in the text that was spoken (in code points, so the same numbers
// serve every script) and when it starts in the sound.
struct SpokenWord {
    std::size_t textBegin = 0;
    std::size_t textLength = 0;
    double startSeconds = 0;
};

// A line of text turned into sound: mono samples in -1..1 and the words in the order spoken.
struct SpokenLine {
    std::vector<float> samples;
    int sampleRate = 22050;
    std::vector<SpokenWord> words;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
    // The word being spoken `seconds` into the sound: the last one that has started; -1 before
    // the first.
    int wordAt(double seconds) const {
        int at = -1;
        for (std::size_t i = 0; i < words.size() && words[i].startSeconds <= seconds; ++i) at = static_cast<int>(i);
        return at;
    }
};

}  // namespace engine
