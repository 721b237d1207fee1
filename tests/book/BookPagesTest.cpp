/*
 * Checks the list of the book's pages, the painter that draws them and the command that writes
 * them out as pictures and a PDF. The order of book::bookPages() ties these together, as the
 * numbers in the file names and the order of the PNG files follow it. Painting must give the same
 * pixels every time, which is what allows the written files to be compared with pages painted
 * afresh in the test.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "tests/book/TempFolder.h"
#include "tools/BookCommand.h"

namespace {

TEST(BookPages, ListsEveryPageTargetOfTheBookInPrintOrder) {
    // The comparison covers order as well as content, so a new page has to be entered here at its
    // place in print. The two wrong-book targets come last and belong to the list although inBook
    // is false for them.
    const std::vector<std::string> expected{
        "FrontCover", "TitlePage", "Page03", "Page05", "Page06", "BiopicPage", "Page09", "Page11", "Page13", "Page15",
        "Page17", "Page19", "Page21", "Page23", "Page25", "Page27", "Page29", "Page31", "Page33", "Page35",
        "Page37", "Page41", "Page45", "Page49", "StickerPage", "BackCover", "WrongBookWondrousDays", "WrongBookGlassRiddle"};
    std::vector<std::string> names;
    for (const auto& page : book::bookPages()) names.push_back(page.target);
    EXPECT_EQ(names, expected);
    ASSERT_NE(book::findPage("Page05"), nullptr);
    EXPECT_EQ(book::findPage("Page05")->pageLabel, "5");
    EXPECT_FALSE(book::findPage("WrongBookGlassRiddle")->inBook);
    // A name that is not in the list gives a null pointer, so callers have to check before using
    // the result.
    EXPECT_EQ(book::findPage("Page04"), nullptr);
}

TEST(PagePainter, DrawsTheSamePixelsEveryTimeAtFullSize) {
    const book::BookPage& page = *book::findPage("Page09");
    const cv::Mat a = book::paintPage(page), b = book::paintPage(page);
    EXPECT_GE(a.cols, 1000);
    EXPECT_GE(a.rows, 1400);
    EXPECT_EQ(a.type(), CV_8UC3);
    // NORM_INF is the largest difference in any channel of any pixel, so 0 means that the two
    // pictures are identical.
    EXPECT_EQ(cv::norm(a, b, cv::NORM_INF), 0.0);
    EXPECT_EQ(book::paintPage(page, {200, 280}).size(), cv::Size(200, 280));
}

TEST(PagePainter, EveryPageLooksClearlyDifferentAndIsFullOfCorners) {
    std::vector<cv::Mat> small;
    for (const auto& page : book::bookPages()) {
        cv::Mat grey;
        cv::cvtColor(book::paintPage(page, {250, 350}), grey, cv::COLOR_BGR2GRAY);
        std::vector<cv::Point2f> corners;
        // Asks for at most 500 corners, each at least 5% as strong as the best one and 3 pixels or
        // more from the others. More than 200 must remain on every page.
        cv::goodFeaturesToTrack(grey, corners, 500, 0.05, 3);
        EXPECT_GT(corners.size(), 200u) << page.target;
        small.push_back(grey);
    }
    // Compares each pair once. The L1 norm divided by the pixel count is the mean grey difference:
    // for 250 × 350 = 87,500 pixels, a mean of 15 takes a sum of 1,312,500.
    for (std::size_t i = 0; i < small.size(); ++i)
        for (std::size_t j = i + 1; j < small.size(); ++j)
            EXPECT_GT(cv::norm(small[i], small[j], cv::NORM_L1) / small[i].total(), 15.0)
                << book::bookPages()[i].target << " vs " << book::bookPages()[j].target;
}

class BookCommandTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Only named here, not created, so the command has to make the folder itself.
    std::filesystem::path dir = temp.path() / "out";
};

TEST_F(BookCommandTest, WritesEveryPagePictureAndThePdf) {
    std::ostringstream out, err;
    ASSERT_EQ(runBookCommand({"--out", dir.string()}, out, err), 0) << err.str();
    // Named by their place in the book, so that a sorted listing (a --video folder) goes through
    // the book from the cover: 01-FrontCover.png, 02-TitlePage.png, ...
    std::vector<std::string> listed;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".png") listed.push_back(entry.path().filename().string());
    // A directory iterator promises no order. The two-digit numbers make the sorted names follow
    // the page order, so entry i can be compared with page i.
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(listed.size(), book::bookPages().size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const book::BookPage& page = book::bookPages()[i];
        // The file numbers start at 1: i = 8 gives "09" and i = 9 gives "10".
        EXPECT_EQ(listed[i], (i < 9 ? "0" : "") + std::to_string(i + 1) + "-" + page.target + ".png");
        const cv::Mat png = cv::imread((dir / listed[i]).string());
        ASSERT_FALSE(png.empty()) << page.target;
        // PNG stores pixels without loss, so exact equality can be asked for.
        EXPECT_EQ(cv::norm(png, book::paintPage(page), cv::NORM_INF), 0.0) << page.target;
    }
    std::ifstream pdf(dir / "book.pdf", std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    std::stringstream whole;
    whole << pdf.rdbuf();
    // One page object per picture.
    std::size_t pages = 0;
    // The character after "Page" matters: without it the search would also count "/Type /Pages",
    // the node that holds the page tree. The form with a space is tried only if the one with a
    // newline finds nothing.
    for (std::size_t at = whole.str().find("/Type /Page\n"); at != std::string::npos; at = whole.str().find("/Type /Page\n", at + 1)) ++pages;
    if (pages == 0)
        for (std::size_t at = whole.str().find("/Type /Page "); at != std::string::npos; at = whole.str().find("/Type /Page ", at + 1)) ++pages;
    EXPECT_EQ(pages, book::bookPages().size());
}

TEST_F(BookCommandTest, RejectsMissingOrUnknownArguments) {
    // No arguments, an option without its value and an unknown option all give exit code 2 and the
    // usage text; code 1 is for a folder that cannot be made.
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--out"}, {"--pages", "x"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runBookCommand(args, out, err), 2);
        EXPECT_NE(err.str().find("usage"), std::string::npos);
    }
}

TEST_F(BookCommandTest, ReportsAFolderItCannotCreate) {
    std::filesystem::create_directories(dir);
    // A plain file now stands where a parent folder would be needed, so creating "sub" below it
    // fails whatever rights the user has.
    std::ofstream(dir / "file") << "x";
    std::ostringstream out, err;
    EXPECT_EQ(runBookCommand({"--out", (dir / "file" / "sub").string()}, out, err), 1);
    EXPECT_NE(err.str().find("cannot"), std::string::npos);
}

}  // namespace
