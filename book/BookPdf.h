#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <opencv2/core.hpp>

struct _cairo;
struct _cairo_surface;

namespace book {

// A printable PDF written page by page: one A4 page a picture, the picture centred with a margin
// that home printers can reach. Each page is written out as it is added, so that a book of any
// length holds no more than one picture at a time.
class BookPdf {
public:
    // Starts the file; ok() is false (and error() says why) when cairo cannot write it.
    explicit BookPdf(const std::filesystem::path& file);
    ~BookPdf();
    BookPdf(const BookPdf&) = delete;
    BookPdf& operator=(const BookPdf&) = delete;

    bool ok() const;
    const std::string& error() const { return error_; }
    // Adds a page showing the picture (BGR or grey).
    bool addPage(const cv::Mat& picture);
    // Completes the file: false when it could not be written whole.
    bool finish();

private:
    struct SurfaceDeleter {
        void operator()(_cairo_surface* s) const;
    };
    struct ContextDeleter {
        void operator()(_cairo* c) const;
    };
    bool checked();

    std::unique_ptr<_cairo_surface, SurfaceDeleter> pdf_;
    std::unique_ptr<_cairo, ContextDeleter> context_;
    std::string error_;
};

}  // namespace book
