#include <filesystem>
#include <fstream>
#include <sstream>

#include <opencv2/imgcodecs.hpp>

#include "tests/book/TempFolder.h"
#include "tests/tracking/CameraFixture.h"
#include "tools/TrackCommand.h"
#include "tracking/camera/ImageFile.h"
#include "tracking/camera/ImageFolderSource.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageTracker.h"

namespace {

class UnusablePicturesTest : public CameraFixture {
protected:
    TempFolder temp;
};

// Pictures no page could be in (strips a pixel or a few wide) are no page, however they come.
TEST_F(UnusablePicturesTest, ThinPicturesAreNoPage) {
    const cv::Size sizes[] = {{1, 1280}, {1281, 1}, {5000, 3}, {2, 3000}, {1, 1}, {40, 40}};
    tracking::PageDetector detector(database());
    tracking::PageTracker tracker(database());
    std::vector<std::string> files;
    for (const cv::Size size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        cv::Mat picture(size, CV_8UC3);
        cv::randu(picture, 0, 255);
        cv::Mat grey(size, CV_8U);
        cv::randu(grey, 0, 255);
        EXPECT_FALSE(detector.detect(grey));
        EXPECT_EQ(tracker.process(picture).target, -1);
        files.push_back((temp.path() / ("thin" + std::to_string(files.size()) + ".png")).string());
        ASSERT_TRUE(cv::imwrite(files.back(), picture));
    }
    std::ostringstream out, err;
    EXPECT_EQ(runTrackCommand(files, out, err, cacheDir()), 0) << err.str();
    std::istringstream lines(out.str());
    std::string path, answer;
    for (const std::string& file : files) {
        lines >> path >> answer;
        EXPECT_EQ(path, file);
        EXPECT_EQ(answer, "none");
    }
    // The same pictures as a recording: each image is no page, and the folder plays to its end.
    tracking::ImageFolderSource folder(temp.path());
    cv::Mat image;
    int images = 0;
    while (folder.read(image)) {
        ++images;
        EXPECT_EQ(tracker.process(image).target, -1);
    }
    EXPECT_EQ(images, static_cast<int>(files.size()));
}

// A picture above the pixel limit is never decoded whole: a JPEG is read reduced, anything else
// is refused with a message that says why.
TEST_F(UnusablePicturesTest, HugePicturesAreReadReducedOrRefused) {
    // A PNG whose header announces 20000 x 20000 pixels: refused from the header alone.
    const std::filesystem::path png = temp.path() / "huge.png";
    {
        std::ofstream out(png, std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                        0,    13,  'I',  'H',  'D',  'R',  0,    0,    0x4E, 0x20,
                                        0,    0,   0x4E, 0x20, 8,    2,    0,    0,    0};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    EXPECT_EQ(tracking::ImageFile::sizeOf(png), cv::Size(20000, 20000));
    std::string problem;
    EXPECT_TRUE(tracking::ImageFile::read(png, true, problem).empty());
    EXPECT_NE(problem.find("too large"), std::string::npos) << problem;
    std::ostringstream out, err;
    EXPECT_EQ(runTrackCommand({png.string()}, out, err, cacheDir()), 1);
    EXPECT_NE(err.str().find("20000 x 20000 pixels is too large"), std::string::npos) << err.str();

    // A JPEG just above the limit comes back at half its size.
    const std::filesystem::path jpeg = temp.path() / "big.jpg";
    ASSERT_TRUE(cv::imwrite(jpeg.string(), cv::Mat(5000, 6000, CV_8U, cv::Scalar(128))));
    EXPECT_EQ(tracking::ImageFile::sizeOf(jpeg), cv::Size(6000, 5000));
    problem.clear();
    const cv::Mat reduced = tracking::ImageFile::read(jpeg, true, problem);
    EXPECT_EQ(reduced.size(), cv::Size(3000, 2500)) << problem;

    // Small pictures are read as they are; what is no picture says so.
    const std::filesystem::path small = temp.path() / "small.bmp", junk = temp.path() / "junk.png";
    ASSERT_TRUE(cv::imwrite(small.string(), cv::Mat(30, 20, CV_8UC3, cv::Scalar(1, 2, 3))));
    std::ofstream(junk) << "not a picture";
    EXPECT_EQ(tracking::ImageFile::sizeOf(small), cv::Size(20, 30));
    EXPECT_EQ(tracking::ImageFile::read(small, false, problem).size(), cv::Size(20, 30));
    problem.clear();
    EXPECT_TRUE(tracking::ImageFile::read(junk, false, problem).empty());
    EXPECT_FALSE(problem.empty());
}

}  // namespace
