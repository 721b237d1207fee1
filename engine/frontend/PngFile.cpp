/*
 * Moves pictures between PNG files and PixelImage through libpng's simplified API.
 */
#include "engine/frontend/PngFile.h"

#include <png.h>

#include <cstdio>

namespace engine {

bool PngFile::write(const std::string& path, const PixelImage& image) {
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image.width);
    out.height = static_cast<png_uint_32>(image.height);
    out.format = PNG_FORMAT_RGBA;
    // The first 0 asks for no conversion to 8 bits, as the samples already are; the second, the
    // row stride, means tightly packed rows.
    if (!png_image_write_to_file(&out, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "frontend: cannot write %s: %s\n", path.c_str(), out.message);
        png_image_free(&out);
        return false;
    }
    return true;
}

std::optional<PixelImage> PngFile::read(const std::string& path) {
    png_image in{};
    in.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&in, path.c_str())) return std::nullopt;
    // Set after the header read, which fills in the file's own format, and before the finishing
    // read, which converts to the one requested here.
    in.format = PNG_FORMAT_RGBA;
    PixelImage image(static_cast<int>(in.width), static_cast<int>(in.height));
    if (!png_image_finish_read(&in, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&in);
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
