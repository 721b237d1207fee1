/*
 * Turns a list of pictures into a PDF through cairo. writeBookPdf opens the file surface, and for
 * each picture toSurface makes a cairo copy that is scaled, centred and painted on a page of its
 * own. Cairo objects are held in unique_ptr aliases that destroy them on every return path.
 */
#include "book/BookPdf.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <cairo-pdf.h>
#include <cairo.h>
#include <opencv2/imgproc.hpp>

namespace book {

namespace {

constexpr double kA4Width = 595.276;  // points
constexpr double kA4Height = 841.89;
constexpr double kMargin = 36.0;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Cairo's RGB24 is a 32-bit word 0x00RRGGBB per pixel: B, G, R, unused in memory on the little
// endian machines we build for, which is OpenCV's BGRA.
Surface toSurface(const cv::Mat& picture) {
    cv::Mat bgra;
    cv::cvtColor(picture, bgra, picture.channels() == 1 ? cv::COLOR_GRAY2BGRA : cv::COLOR_BGR2BGRA);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, bgra.cols, bgra.rows));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Copied row by row because cairo may pad its rows, so the stride can exceed cols * 4.
    for (int y = 0; y < bgra.rows; ++y) std::memcpy(data + y * stride, bgra.ptr(y), static_cast<std::size_t>(bgra.cols) * 4);
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

bool writeBookPdf(const std::vector<cv::Mat>& pictures, const std::filesystem::path& file, std::string& error) {
    Surface pdf(cairo_pdf_surface_create(file.string().c_str(), kA4Width, kA4Height));
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(pdf.get()));
        return false;
    }
    cairo_pdf_surface_restrict_to_version(pdf.get(), CAIRO_PDF_VERSION_1_5);
    Context cr(cairo_create(pdf.get()));
    for (const cv::Mat& picture : pictures) {
        const Surface image = toSurface(picture);
        // The tighter side decides: a 1000 x 1400 picture gets min(0.523, 0.550) = 0.523, which
        // fills the width between the margins and leaves about 55 points above and below.
        const double scale = std::min((kA4Width - 2 * kMargin) / picture.cols, (kA4Height - 2 * kMargin) / picture.rows);
        cairo_save(cr.get());
        // Moved before scaling, so the offset is in points.
        cairo_translate(cr.get(), (kA4Width - picture.cols * scale) / 2, (kA4Height - picture.rows * scale) / 2);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_source_surface(cr.get(), image.get(), 0, 0);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
        cairo_show_page(cr.get());
    }
    // The context goes first, as it holds the surface; finish then writes what remains, so a
    // failed write may show only in the status read afterwards.
    cr.reset();
    cairo_surface_finish(pdf.get());
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(pdf.get()));
        return false;
    }
    return true;
}

}  // namespace book
