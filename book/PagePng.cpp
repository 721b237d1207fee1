/*
 * Hands an 8-bit picture's pixels straight to libpng's simplified write call, and turns a refusal
 * or a failure into a false result with a reason.
 */
#include "book/PagePng.h"

#include <png.h>

namespace book {

bool PagePng::write(const std::filesystem::path& file, const cv::Mat& picture, std::string& problem) {
    if (picture.empty() || picture.depth() != CV_8U || (picture.channels() != 3 && picture.channels() != 1)) {
        problem = "not a picture of 8-bit colour or grey";
        return false;
    }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(picture.cols);
    out.height = static_cast<png_uint_32>(picture.rows);
    out.format = picture.channels() == 3 ? PNG_FORMAT_BGR : PNG_FORMAT_GRAY;
    // Speed over size: the pages are for printing and for the tracker, not for keeping.
    out.flags = PNG_IMAGE_FLAG_FAST;
    // libpng counts the stride in channel values, not pixels or bytes, so the row's byte step is
    // divided by the size of one channel; starting from the step also covers any padding after
    // each row.
    const auto stride = static_cast<png_int_32>(picture.step[0] / picture.elemSize1());
    if (!png_image_write_to_file(&out, file.string().c_str(), 0, picture.data, stride, nullptr)) {
        problem = out.message;
        png_image_free(&out);
        return false;
    }
    return true;
}

}  // namespace book
