/*
 * Writes a PDF with one A4 page per picture, each scaled to fit inside the margins and centred.
 * The constructor opens the cairo surface and its context, addPage draws in call order, and finish
 * closes the document. The first cairo error is kept in error_, and from then on addPage and
 * finish return false without drawing.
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

struct ImageDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, ImageDeleter>;

// Cairo's RGB24 is a 32-bit word 0x00RRGGBB per pixel: B, G, R, unused in memory on the little
// endian machines we build for, which is OpenCV's BGRA.
Surface toSurface(const cv::Mat& picture) {
    cv::Mat bgra;
    cv::cvtColor(picture, bgra, picture.channels() == 1 ? cv::COLOR_GRAY2BGRA : cv::COLOR_BGR2BGRA);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, bgra.cols, bgra.rows));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Copied row by row because cairo's stride may be larger than cols * 4.
    for (int y = 0; y < bgra.rows; ++y) std::memcpy(data + y * stride, bgra.ptr(y), static_cast<std::size_t>(bgra.cols) * 4);
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

void BookPdf::SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
void BookPdf::ContextDeleter::operator()(cairo_t* c) const { cairo_destroy(c); }

BookPdf::BookPdf(const std::filesystem::path& file)
    : pdf_(cairo_pdf_surface_create(file.string().c_str(), kA4Width, kA4Height)) {
    if (!checked()) return;
    // The version has to be set before anything is drawn.
    cairo_pdf_surface_restrict_to_version(pdf_.get(), CAIRO_PDF_VERSION_1_5);
    context_.reset(cairo_create(pdf_.get()));
}

BookPdf::~BookPdf() = default;

bool BookPdf::ok() const { return error_.empty(); }

bool BookPdf::checked() {
    if (error_.empty() && cairo_surface_status(pdf_.get()) != CAIRO_STATUS_SUCCESS)
        error_ = cairo_status_to_string(cairo_surface_status(pdf_.get()));
    return error_.empty();
}

bool BookPdf::addPage(const cv::Mat& picture) {
    if (!ok() || !context_) return false;
    cairo_t* cr = context_.get();
    const Surface image = toSurface(picture);
    // The smaller ratio lets both sides fit: 1000 x 1400 pixels give min(0.523, 0.550) = 0.523, so
    // about 523 x 733 points, 36 from the left and 55 from the top.
    const double scale = std::min((kA4Width - 2 * kMargin) / picture.cols, (kA4Height - 2 * kMargin) / picture.rows);
    // Without the save and restore, the next page would inherit this shift and scale.
    cairo_save(cr);
    cairo_translate(cr, (kA4Width - picture.cols * scale) / 2, (kA4Height - picture.rows * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
    return checked();
}

bool BookPdf::finish() {
    if (!ok()) return false;
    // With the context gone, a later addPage returns false.
    context_.reset();
    cairo_surface_finish(pdf_.get());
    return checked();
}

}  // namespace book
