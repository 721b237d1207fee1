/*
 * Owns a temporary folder holding one input file. The constructor makes the folder, each write
 * replaces the file's content, and the destructor removes both.
 */
#include "fuzz/FuzzFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

FuzzFile::FuzzFile() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/muddle-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable, zero-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder for the fuzz input");
    folder_ = name.data();
    path_ = folder_ + "/record.json";
}

FuzzFile::~FuzzFile() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

const std::string& FuzzFile::write(const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write the fuzz input to " + path_);
    return path_;
}
