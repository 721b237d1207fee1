#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace book {

// Writes the pictures as a printable PDF, one A4 page each, the picture centred with a margin
// that home printers can reach. Returns false and fills `error` when cairo cannot write the file.
bool writeBookPdf(const std::vector<cv::Mat>& pictures, const std::filesystem::path& file, std::string& error);

}  // namespace book
