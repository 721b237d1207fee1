/*
 * Paints the book's pages one at a time, saves each as a numbered PNG and adds the same picture to
 * one PDF, so a single picture is held at once. The arguments are checked and the folder created
 * before any painting starts. Help returns 0, bad usage 2 and a failure to write 1; files written
 * before a failure stay in the folder.
 */
#include "tools/BookCommand.h"

#include <filesystem>
#include <system_error>

#include "book/BookPages.h"
#include "book/BookPdf.h"
#include "book/PagePng.h"
#include "book/PagePainter.h"
#include "tools/CommandLine.h"

namespace {

constexpr const char* kUsage =
    "usage: muddle book --out DIR\n"
    "Writes the book's page pictures and DIR/book.pdf to print. The pictures (1000 x 1400 pixels)\n"
    "are named by their place in the book and their page, DIR/01-FrontCover.png, 02-TitlePage.png,\n"
    "03-Page03.png, ..., so that a folder listing (and --video DIR) goes through the book from the\n"
    "cover; the two other books' covers come last.\n";

}  // namespace

int runBookCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CommandLine::asksForHelp(args)) {
        out << kUsage;
        return 0;
    }
    std::filesystem::path dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A trailing --out without a value fails the bound check and gets the usage text; a
        // repeated --out replaces the earlier folder.
        if (args[i] == "--out" && i + 1 < args.size()) {
            dir = args[++i];
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (dir.empty()) {
        err << kUsage;
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Success is read from ec because create_directories also returns false when the folder
    // already exists.
    if (ec) {
        err << "book: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    // Page by page: each picture is painted, written and added to the PDF, then let go.
    const std::filesystem::path pdfFile = dir / "book.pdf";
    book::BookPdf pdf(pdfFile);
    std::size_t pages = 0;
    for (const book::BookPage& page : book::bookPages()) {
        const cv::Mat picture = book::paintPage(page);
        // Counting starts at 1 and is padded to two digits, so 1 becomes 01 and sorts before 10.
        const std::string place = std::to_string(pages + 1);
        const std::filesystem::path file =
            dir / ((place.size() < 2 ? "0" + place : place) + "-" + page.target + ".png");
        std::string problem;
        if (!book::PagePng::write(file, picture, problem)) {
            err << "book: cannot write " << file.string() << ": " << problem << "\n";
            return 1;
        }
        // A refused page ends the loop silently; finish() below decides which message and status
        // follow.
        if (!pdf.addPage(picture)) break;
        ++pages;
    }
    if (!pdf.finish()) {
        err << "book: cannot write " << pdfFile.string() << ": " << pdf.error() << "\n";
        return 1;
    }
    out << "book: wrote " << pages << " pages and " << pdfFile.string() << "\n";
    return 0;
}
