#include "engine/audio/OpenALOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/audio/StderrSilencer.h"

namespace engine {

namespace {
// How far the device may run ahead of or behind the engine before it is put back in step. Frame
// timing alone keeps them a frame or two apart; more means playback was moved.
constexpr double kMaxDriftSeconds = 0.25;

ALCdevice* asDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* asContext(void* p) { return static_cast<ALCcontext*>(p); }

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
    return pcm;
}
}  // namespace

OpenALOutput::OpenALOutput(const std::string& deviceName) {
    // The library and the back ends it tries report a missing device on stderr, many lines of it;
    // error() says it once, for the caller to pass on.
    const StderrSilencer quiet;
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        error_ = "no audio device could be opened";
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        error_ = "the audio device refused a context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    device_ = device;
    context_ = context;
    if (const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER)) deviceName_ = name;
}

OpenALOutput::~OpenALOutput() {
    if (!context_) return;
    alcMakeContextCurrent(asContext(context_));
    for (auto& [id, voice] : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

unsigned OpenALOutput::bufferFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) {
        if (!it->second.clip.expired()) return it->second.buffer;
        // A new clip at the address of a freed one.
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto pcm = toPcm16(clip->samples());
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->sampleRate());
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenALOutput::releaseStaleBuffers() {
    std::set<unsigned> inUse;
    for (const auto& [id, voice] : voices_) {
        ALint b = 0;
        alGetSourcei(voice.source, AL_BUFFER, &b);
        inUse.insert(static_cast<unsigned>(b));
    }
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired() && !inUse.count(it->second.buffer)) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenALOutput::update(const std::vector<AudioVoice>& voices) {
    if (!context_) return;
    alcMakeContextCurrent(asContext(context_));
    std::set<std::uint64_t> live;
    for (const AudioVoice& v : voices) {
        if (!v.clip || v.clip->sampleCount() == 0) continue;
        live.insert(v.id);
        auto it = voices_.find(v.id);
        if (it != voices_.end() && it->second.clip != v.clip.get()) {
            // The source was given another clip mid-play: start that one afresh.
            alSourceStop(it->second.source);
            alDeleteSources(1, &it->second.source);
            voices_.erase(it);
            it = voices_.end();
        }
        if (it == voices_.end()) {
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) continue;
            alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(v.clip)));
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(v.time));
            it = voices_.emplace(v.id, Voice{source, v.clip.get()}).first;
        }
        const ALuint source = it->second.source;
        alSourcef(source, AL_GAIN, v.gain);
        alSourcef(source, AL_PITCH, std::clamp(v.pitch, 0.01f, 4.f));
        alSourcei(source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
        const bool hold = v.paused || v.pitch <= 0;
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING || state == AL_PAUSED) {
            // The engine's position rules: follow it when it was moved (set time, a restart).
            ALfloat offset = 0;
            alGetSourcef(source, AL_SEC_OFFSET, &offset);
            double drift = std::fabs(offset - v.time);
            if (v.loop) drift = std::min(drift, v.clip->length() - drift);  // one just wrapped, the other not yet
            if (drift > kMaxDriftSeconds) alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(v.time));
        }
        if (hold && state == AL_PLAYING) alSourcePause(source);
        if (!hold && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!live.count(it->first)) {
            alSourceStop(it->second.source);
            alDeleteSources(1, &it->second.source);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    releaseStaleBuffers();
}

}  // namespace engine
