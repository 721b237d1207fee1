/*
 * Converts between float samples and the bytes of a WAVE file. write() builds the header and data
 * in memory, then writes them in one go; read() loads the whole file and walks its chunks until it
 * meets data after an accepted format. The put and get helpers fix the byte order as
 * little-endian, whatever the machine's own.
 */
#include "engine/speech/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

void put16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
// The caller makes sure that four bytes exist from `at` on.
std::uint32_t get32(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint16_t get16(const std::string& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

bool WavFile::write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    if (sampleRate <= 0) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping keeps loud samples from wrapping round: 1.5 is written as 32767, not as a
        // negative value.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Flushing brings out late write errors; a file that did not open also ends up false here.
    return static_cast<bool>(file.flush());
}

std::optional<WavFile::Sound> WavFile::read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Sound sound;
    bool formatOk = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::string id = in.substr(at, 4);
        const std::uint32_t size = get32(in, at + 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file holds rejects the whole file.
        if (body + size > in.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            formatOk = get16(in, body) == 1 && get16(in, body + 2) == 1 && get16(in, body + 14) == 16;
            sound.sampleRate = static_cast<int>(get32(in, body + 4));
        } else if (id == "data" && formatOk) {
            // An odd last byte is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                sound.samples.push_back(float(static_cast<std::int16_t>(get16(in, body + i))) / 32768.0f);
            return sound;
        }
        // Chunks are padded to an even length: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
