#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Plays the engine's voices through OpenAL Soft. Opening never fails the program: without a
// device (or on the null driver, ALSOFT_DRIVERS=null) it stays closed or silent and update()
// does nothing harmful.
class OpenALOutput : public AudioOutput {
public:
    // `deviceName` empty: the default device.
    explicit OpenALOutput(const std::string& deviceName = {});
    ~OpenALOutput() override;
    OpenALOutput(const OpenALOutput&) = delete;
    OpenALOutput& operator=(const OpenALOutput&) = delete;

    bool isOpen() const override { return context_ != nullptr; }
    const std::string& deviceName() const { return deviceName_; }
    // Why the device did not open (empty when it did).
    const std::string& error() const { return error_; }
    std::size_t playingVoices() const { return voices_.size(); }

    void update(const std::vector<AudioVoice>& voices) override;

private:
    struct Voice {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned buffer = 0;
    };

    unsigned bufferFor(const std::shared_ptr<AudioClip>& clip);
    void releaseStaleBuffers();

    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    std::string deviceName_;
    std::string error_;
    std::map<std::uint64_t, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine
