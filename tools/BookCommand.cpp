/*
 * Parses the command's words, paints every book page to a PNG and then builds the PDF from the
 * same pictures held in memory. It returns 0 on success or help, 1 when a file or folder cannot be
 * written, and 2 for wrong usage. The first failure ends the command, and pictures already written
 * stay on disk.
 */
#include "tools/BookCommand.h"

#include <filesystem>
#include <system_error>

#include <opencv2/imgcodecs.hpp>

#include "book/BookPages.h"
#include "book/BookPdf.h"
#include "book/PagePainter.h"
#include "tools/CommandLine.h"
#include "tracking/camera/MediaCodecs.h"

namespace {

constexpr const char* kUsage =
    "usage: muddle book --out DIR\n"
    "Writes the book's page pictures (DIR/PageNN.png, 1000 x 1400 pixels) and DIR/book.pdf to print.\n";

}  // namespace

int runBookCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CommandLine::asksForHelp(args)) {
        out << kUsage;
        return 0;
    }
    std::filesystem::path dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A final --out without a folder fails the second test and ends in the usage text. If
        // --out is repeated, the last one wins.
        if (args[i] == "--out" && i + 1 < args.size()) {
            dir = args[++i];
        } else {
            err << kUsage;
            return 2;
        }
    }
    // Reached with no words at all, or with an empty folder name.
    if (dir.empty()) {
        err << kUsage;
        return 2;
    }
    std::error_code ec;
    // With the error code no exception is thrown, and a folder that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "book: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::vector<cv::Mat> pictures;
    for (const book::BookPage& page : book::bookPages()) {
        pictures.push_back(book::paintPage(page));
        const std::filesystem::path file = dir / (page.target + ".png");
        std::string problem;
        // PNG compression 1 of 0 to 9 favours speed over file size; the pixels are the same at any
        // level.
        if (!tracking::MediaCodecs::write(file.string(), pictures.back(), {cv::IMWRITE_PNG_COMPRESSION, 1}, &problem)) {
            err << "book: cannot write " << file.string() << (problem.empty() ? "" : ": " + problem) << "\n";
            return 1;
        }
    }
    std::string error;
    const std::filesystem::path pdf = dir / "book.pdf";
    if (!book::writeBookPdf(pictures, pdf, error)) {
        err << "book: cannot write " << pdf.string() << ": " << error << "\n";
        return 1;
    }
    out << "book: wrote " << pictures.size() << " pages and " << pdf.string() << "\n";
    return 0;
}
