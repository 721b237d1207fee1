/*
 * Checks the camera side of tracking: reading its command line options, turning four image corners
 * into a pose, smoothing poses, and drawing, reading and recognising images. Recognition is judged
 * against rendered views whose true corners are known. Views written to a temporary folder go
 * through the folder source or the track command, while the virtual camera's images go straight to
 * a tracker. The order of images matters, because what is reported for one depends on those shown
 * before it. The random generators made here start from fixed seeds, so their values are the same
 * on each run.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "book/PagePainter.h"
#include "tests/book/TempFolder.h"
#include "tests/tracking/CameraFixture.h"
#include "tools/TrackCommand.h"
#include "tracking/camera/CameraOptions.h"
#include "tracking/camera/CameraTrackerSource.h"
#include "tracking/camera/ImageFile.h"
#include "tracking/camera/ImageFolderSource.h"
#include "tracking/camera/PoseFromCorners.h"
#include "tracking/camera/PoseSmoother.h"
#include "tracking/camera/VirtualCamera.h"

namespace {

using tracking::CameraOptions;
using tracking::TrackingState;

TEST(CameraOptions, ReadsTheCameraOrVideoAndLeavesOtherArguments) {
    // The array is not const because take edits the argument list it is given: it removes what it
    // understands, and rest is what must be left over, in the same order.
    struct Case {
        std::vector<std::string> args;
        CameraOptions::Kind kind;
        int camera;
        std::string video;
        std::vector<std::string> rest;
        bool extendedTracking = false;
    } cases[] = {
        {{"--data-dir", "d"}, CameraOptions::Kind::Virtual, 0, "", {"--data-dir", "d"}},
        {{"--camera", "2", "--headless"}, CameraOptions::Kind::Camera, 2, "", {"--headless"}},
        {{"--video", "pages/", "x"}, CameraOptions::Kind::Video, 0, "pages/", {"x"}},
        {{"--extended-tracking", "--camera", "0"}, CameraOptions::Kind::Camera, 0, "", {}, true},
    };
    for (auto& c : cases) {
        std::string error;
        // With "--camera 2 --headless" this gives kind Camera and index 2 and leaves "--headless".
        // With no camera option the kind is Virtual and the list stays as it was.
        const auto options = CameraOptions::take(c.args, error);
        // Stops the test before the empty result would be dereferenced below.
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->kind, c.kind);
        EXPECT_EQ(options->cameraIndex, c.camera);
        EXPECT_EQ(options->videoPath.string(), c.video);
        EXPECT_EQ(options->extendedTracking, c.extendedTracking);
        EXPECT_EQ(c.args, c.rest);
    }
    // The first element names its type so that the list's element type can be deduced; the others
    // convert to it. The cases are a missing number, a word for a number, a negative index and a
    // missing path.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--camera"}, {"--camera", "one"}, {"--camera", "-1"}, {"--video"}}) {
        std::string error;
        EXPECT_FALSE(CameraOptions::take(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PoseFromCorners, PutsAFacingPageAheadOfTheCameraTopEdgeUp) {
    // The image centre is (320, 240), which is also the middle of the corners below: x runs from
    // 220 to 420 and y from 100 to 380.
    const auto camera = tracking::CameraIntrinsics::fromFieldOfView({640, 480});
    // A page 1000 x 1400 pictured upright in the middle of the image, 200 pixels wide.
    const tracking::PageCorners corners{{{220, 100}, {420, 100}, {420, 380}, {220, 380}}};
    // The picture size sets the scale: 1000 pixels count as 20 units of width, so 50 picture
    // pixels make one unit.
    const auto pose = tracking::poseFromCorners(corners, {1000, 1400}, camera);
    ASSERT_TRUE(pose);
    EXPECT_NEAR(pose->position.x, 0.0, 1e-2);
    EXPECT_NEAR(pose->position.y, 0.0, 1e-2);
    EXPECT_NEAR(pose->position.z, 20 * camera.fx / 200.0, 0.2);  // 20 units wide, 200 pixels
    // In the page's own axes +y points out of the printed side and +z towards the top edge. The
    // camera looks along +z, so a page facing it has a normal with z near -1.
    const engine::Vec3 normal = pose->rotation * engine::Vec3{0, 1, 0};
    const engine::Vec3 top = pose->rotation * engine::Vec3{0, 0, 1};
    EXPECT_NEAR(normal.z, -1.0, 1e-3);  // the printed side faces the camera
    EXPECT_NEAR(top.y, 1.0, 1e-3);      // the top edge is up in the image

    // The same page lower in the image lies below the camera's axis (+y is up).
    tracking::PageCorners lower = corners;
    // Image y grows downwards. At this distance one pixel covers 20 / 200 = 0.1 units, so 60
    // pixels lower is about 6 units below the axis, well past the -2 asked for.
    for (auto& c : lower) c.y += 60;
    EXPECT_LT(tracking::poseFromCorners(lower, {1000, 1400}, camera)->position.y, -2.f);
}

TEST(PoseSmoother, EasesJitterButFollowsRealMovement) {
    // One smoother serves all three poses, since each result depends on the ones before it. The
    // first pose has nothing to be blended with and must come back unchanged.
    tracking::PoseSmoother smoother;
    tracking::TargetPose a{{0, 0, 3}, engine::Quat::identity()};
    EXPECT_EQ(smoother.smooth(a).position.z, 3.f);
    tracking::TargetPose jitter{{0.002f, 0, 3}, engine::Quat::identity()};
    // A step of 0.002 must come out below 0.0015, so at least a quarter of it is held back.
    EXPECT_LT(smoother.smooth(jitter).position.x, 0.0015f);
    tracking::TargetPose moved{{0.5f, 0, 3}, engine::Quat::identity()};
    // A step of 0.5 is real movement and must arrive almost whole on the same call, without
    // trailing behind over several images.
    EXPECT_NEAR(smoother.smooth(moved).position.x, 0.5f, 1e-4);
}

// Light is applied in vector steps with a scalar tail; every pixel, in every channel and either
// side of the step's end, must come out as one value at a time would: rounded half to even and
// saturated at both ends.
TEST(CameraImage, LightsEveryPixelAsOneValueAtATime) {
    // Rounds the way OpenCV does, to the nearest integer with halves going to the even one, then
    // clamps to 0..255. The value is narrowed to float first because the results are compared for
    // exact equality. The second case shows the rounding: 3 becomes 3.5 and then 4, while 4
    // becomes 4.5 and stays 4.
    const auto half = [](double v) { return cv::saturate_cast<uchar>(static_cast<float>(v)); };
    struct Case {
        const char* name;
        double gain, offset, gradient;
        std::function<uchar(int value, double across)> expected;  // across: -0.5 .. 0.5 of the width
    } cases[] = {
        {"unchanged", 1, 0, 0, [](int v, double) { return static_cast<uchar>(v); }},
        {"halves round to even", 1, 0.5, 0, [](int v, double) { return static_cast<uchar>(std::min(255, v + v % 2)); }},
        {"saturates bright", 2, 10, 0, [](int v, double) { return static_cast<uchar>(std::min(255, 2 * v + 10)); }},
        {"saturates dark", 0.5, -30, 0, [&](int v, double) { return half(0.5 * v - 30); }},
        {"uneven light", 0.9, 4, 40, [&](int v, double a) { return half(v * 0.9f + static_cast<float>(4 + 40 * a)); }},
    };
    const int width = 37;  // two vector steps and a tail
    for (const Case& c : cases) {
        cv::Mat image(3, width, CV_8UC3);
        // The pattern differs by row, column and channel, so mixed-up pixels or channels show. In
        // the first row of channel 0 it climbs from 0 to 252 in sevens, which reaches both ends:
        // 2v + 10 passes 255 from v = 123 on, and 0.5v - 30 is below 0 under v = 60.
        for (int y = 0; y < image.rows; ++y)
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < 3; ++k) image.at<cv::Vec3b>(y, x)[k] = static_cast<uchar>((y * 97 + x * 7 + k * 85) % 256);
        // applyCamera changes the image in place, so the expected values need a deep copy of the
        // input; plain assignment would share the pixels.
        const cv::Mat original = image.clone();
        tracking::CameraShot shot;
        shot.gain = c.gain;
        shot.offset = c.offset;
        shot.gradient = c.gradient;
        // The call needs a generator, but the expected values contain no random part. The
        // comparison therefore relies on the fields left at their defaults in the shot adding
        // nothing.
        cv::RNG rng(1);
        tracking::PageViewRenderer::applyCamera(image, shot, rng);
        // The position across runs from -0.5 at x = 0 to 36 / 37 - 0.5, about 0.473, at the last
        // column; it never reaches +0.5.
        for (int y = 0; y < image.rows; ++y)
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(image.at<cv::Vec3b>(y, x)[k],
                              c.expected(original.at<cv::Vec3b>(y, x)[k], double(x) / width - 0.5))
                        << c.name << " at " << x << "," << y << " channel " << k;
    }
}

// Doubling keeps every source pixel at twice its place and puts between them the means of the
// neighbours, rounded up; the last row and column repeat. Sizes take in the vector steps, their
// tails and a target one pixel short of double.
TEST(CameraImage, DoublesAnImageWithTheMeansBetweenItsPixels) {
    // Rounds a half up: 3 and 4 give (3 + 4 + 1) / 2 = 4. Two equal values give that value back.
    const auto mean = [](int a, int b) { return (a + b + 1) / 2; };
    struct Case {
        cv::Size source, target;
    } cases[] = {{{37, 5}, {74, 10}}, {{37, 5}, {73, 9}}, {{16, 2}, {32, 4}}, {{1, 1}, {2, 2}}, {{1, 1}, {1, 1}}};
    cv::RNG rng(5);
    for (const Case& c : cases) {
        // The target is allocated beforehand, as its size tells how much to fill: 73 by 9 leaves
        // out the last column and row of the full double.
        cv::Mat source(c.source, CV_8UC3), target(c.target, CV_8UC3);
        rng.fill(source, cv::RNG::UNIFORM, 0, 256);
        tracking::PageViewRenderer::doubleSize(source, target);
        // Clamping repeats the last row and column. For a source 37 wide, target column 73 asks
        // for columns 36 and 37, gets 36 twice, and so equals that pixel.
        const auto at = [&](int x, int y, int k) {
            return static_cast<int>(source.at<cv::Vec3b>(std::min(y, c.source.height - 1), std::min(x, c.source.width - 1))[k]);
        };
        for (int y = 0; y < c.target.height; ++y)
            for (int x = 0; x < c.target.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    // The mean is taken along the row first and then between rows, rounding up
                    // each time, which is not the same as one mean of four. For 0, 1 above 0, 0
                    // the rows give 1 and 0 and the result is 1, where a single rounded mean would
                    // give 0.
                    const auto row = [&](int sy) { return x % 2 == 0 ? at(x / 2, sy, k) : mean(at(x / 2, sy, k), at(x / 2 + 1, sy, k)); };
                    const int expected = y % 2 == 0 ? row(y / 2) : mean(row(y / 2), row(y / 2 + 1));
                    ASSERT_EQ(target.at<cv::Vec3b>(y, x)[k], expected)
                        << c.source << " -> " << c.target << " at " << x << "," << y << " channel " << k;
                }
    }
}

// Adds a folder of numbered image files to the camera fixture. temp must stay declared before dir,
// because members are initialised in that order and dir is taken from temp.
class CameraSourceTest : public CameraFixture {
protected:
    // Writes views of a page (or the desk, picture -1) as numbered images.
    std::vector<tracking::RenderedView> writeViews(int picture, int count, int firstNumber) {
        auto r = renderer();
        // Seeded from the first number, so batches that start at different numbers draw different
        // random values and still repeat from run to run.
        cv::RNG rng(static_cast<std::uint64_t>(firstNumber + 1));
        std::vector<tracking::RenderedView> views;
        for (int i = 0; i < count; ++i) {
            // The view's second argument grows by one with each image, so neighbouring images
            // differ a little, as from a camera that moves slowly.
            views.push_back(r.render(picture, view(0.8, 15 + i, 60, 3), rng));
            char name[32];
            // Zero padding makes the order of the names the order of the numbers, which a folder
            // read by name depends on.
            std::snprintf(name, sizeof name, "frame%03d.png", firstNumber + i);
            cv::imwrite((dir / name).string(), views.back().image);
        }
        // The returned views carry the true corners, for callers that compare them with what was
        // recognised.
        return views;
    }
    TempFolder temp;
    std::filesystem::path dir = temp.path();
};

TEST_F(CameraSourceTest, ReportsEveryTargetWithThePageInViewPosedAndTheImageKept) {
    // The desk becomes frame000 and the page frame001 to frame003; the polls below count on being
    // given them in that order.
    writeViews(-1, 1, 0);
    writeViews(database()->indexOf("Page17"), 3, 1);
    tracking::CameraTrackerSource source(std::make_unique<tracking::ImageFolderSource>(dir), database());

    auto observations = source.poll(0);
    // There is one observation for each target of the database, whether or not it is in view, so a
    // caller learns of absent pages too.
    ASSERT_EQ(static_cast<int>(observations.size()), database()->size());
    for (const auto& o : observations) EXPECT_EQ(o.state, TrackingState::NoPose) << o.target;
    EXPECT_FALSE(source.currentCorners());

    std::vector<TrackingState> states;
    for (int i = 0; i < 3; ++i) {
        observations = source.poll(0);
        for (const auto& o : observations) {
            if (o.target == "Page17") {
                states.push_back(o.state);
                // A page in view must carry a pose; the assertion also guards the dereference on
                // the next line.
                ASSERT_TRUE(o.pose);
                EXPECT_GT(o.pose->position.z, 0.5f);
            } else {
                EXPECT_EQ(o.state, TrackingState::NoPose) << o.target;
            }
        }
    }
    // Comparing the whole list also checks that Page17 was observed exactly once in each of the
    // three polls.
    EXPECT_EQ(states, (std::vector<TrackingState>{TrackingState::Detected, TrackingState::Tracked, TrackingState::Tracked}));
    EXPECT_EQ(source.currentTarget(), "Page17");
    EXPECT_TRUE(source.currentCorners());
    EXPECT_EQ(source.latestImage().size(), cv::Size(320, 240));

    // The folder runs out: the page is gone, the last image stays.
    source.poll(0);
    // Four images were written and four polls used them up, so this fifth one finds nothing left.
    EXPECT_TRUE(source.ended());
    EXPECT_EQ(source.currentState(), TrackingState::NoPose);
    EXPECT_FALSE(source.latestImage().empty());
}

// A phone's photos are read at the size the tracker works at: a JPEG decoded reduced, any picture
// shrunk to a longer side of 640, and the page still found where it lies.
TEST_F(CameraSourceTest, LargePicturesAreBroughtToTheWorkingSizeAsTheyAreRead) {
    auto r = renderer();
    cv::RNG rng(3);
    tracking::CameraShot shot = view(0.8, 20, 60, 3);
    // Rendered at the working size, so its true corners can be compared with the found ones
    // without scaling.
    shot.imageSize = {640, 480};
    const tracking::RenderedView seen = r.render(database()->indexOf("Page21"), shot, rng);
    struct Photo {
        const char* name;
        cv::Size size;
    };
    // The shapes are all 4 to 3, so each comes down to 640 by 480. OpenCV can decode a JPEG at a
    // half, a quarter or an eighth: 6000 at an eighth is 750, still above 640, while 1000 at a
    // half would be 500, already too small.
    for (const Photo& photo : {Photo{"a.jpg", {6000, 4500}}, Photo{"b.png", {1920, 1440}}, Photo{"c.jpg", {1000, 750}}}) {
        cv::Mat big;
        cv::resize(seen.image, big, photo.size, 0, 0, cv::INTER_CUBIC);
        ASSERT_TRUE(cv::imwrite((dir / photo.name).string(), big));
    }
    tracking::CameraTrackerSource source(std::make_unique<tracking::ImageFolderSource>(dir), database());
    for (int i = 0; i < 3; ++i) {
        source.poll(0);
        EXPECT_EQ(source.latestImage().size(), cv::Size(640, 480)) << i;
        EXPECT_EQ(source.currentTarget(), "Page21") << i;
        ASSERT_TRUE(source.currentCorners());
        EXPECT_LT(cornerError(*source.currentCorners(), seen.corners), 3.0) << i;
    }
    // Asked for no size, a picture keeps its own.
    std::string problem;
    EXPECT_EQ(tracking::ImageFile::read(dir / "b.png", true, problem).size(), cv::Size(1920, 1440));
    // 6000 / 640 is 9.375, and 4500 / 9.375 is 480: the longer side is brought to the limit and
    // the shape is kept.
    EXPECT_EQ(tracking::ImageFile::read(dir / "a.jpg", true, problem, 640).size(), cv::Size(640, 480));
}

TEST_F(CameraSourceTest, TrackCommandPrintsThePageAndItsCornersOrNone) {
    const auto views = writeViews(database()->indexOf("Page35"), 1, 0);
    writeViews(-1, 1, 1);
    const std::string page = (dir / "frame000.png").string(), desk = (dir / "frame001.png").string(),
                      missing = (dir / "missing.png").string();
    std::ostringstream out, err;
    // One unreadable file makes the status 1, yet the other two images are still processed and
    // printed.
    EXPECT_EQ(runTrackCommand({page, desk, missing}, out, err, cacheDir()), 1);
    // The output is read back split at whitespace: a path, a name, then four x y pairs if a page
    // was found. This relies on the temporary path having no spaces.
    std::istringstream lines(out.str());
    std::string path, name;
    lines >> path >> name;
    EXPECT_EQ(path, page);
    EXPECT_EQ(name, "Page35");
    for (const cv::Point2f& expected : views[0].corners) {
        float x = 0, y = 0;
        lines >> x >> y;
        EXPECT_NEAR(x, expected.x, 3.0);
        EXPECT_NEAR(y, expected.y, 3.0);
    }
    lines >> path >> name;
    EXPECT_EQ(path, desk);
    EXPECT_EQ(name, "none");
    // Nothing follows "none", so a desk has no corners printed and the missing file has no line
    // here; it is named in the error output instead.
    EXPECT_FALSE(lines >> path);
    EXPECT_NE(err.str().find("missing.png"), std::string::npos);

    // A page's own picture, as `muddle book` writes it, is that page with its corners at the
    // picture's corners.
    const std::string picture = (dir / "Page49.png").string();
    // The database's index is used to pick from the pictures, so the two must be in the same
    // order.
    cv::imwrite(picture, pictures()[static_cast<std::size_t>(database()->indexOf("Page49"))].picture);
    std::ostringstream pictureOut, pictureErr;
    EXPECT_EQ(runTrackCommand({picture}, pictureOut, pictureErr, cacheDir()), 0);
    std::istringstream fields(pictureOut.str());
    fields >> path >> name;
    EXPECT_EQ(name, "Page49");
    // The corners are printed clockwise from the top left, in the pixels of the image that was
    // read, here the 1000 by 1400 picture itself.
    for (const cv::Point2f expected : {cv::Point2f(0, 0), cv::Point2f(1000, 0), cv::Point2f(1000, 1400), cv::Point2f(0, 1400)}) {
        float x = 0, y = 0;
        fields >> x >> y;
        EXPECT_NEAR(x, expected.x, 4.0);
        EXPECT_NEAR(y, expected.y, 4.0);
    }

    std::ostringstream usageOut, usageErr;
    // Status 2 stands for wrong usage, apart from 1 for a file that fails and 0 when all went
    // well.
    EXPECT_EQ(runTrackCommand({}, usageOut, usageErr, cacheDir()), 2);
}

// A folder of one's own pictures, of any shape, recognised instead of the book.
TEST_F(CameraSourceTest, TrackCommandRecognisesThePicturesOfAFolder) {
    const std::filesystem::path targets = dir / "targets";
    std::filesystem::create_directories(targets);
    book::BookPage made{"Made", "3", "A Kettle of Moons", "The kettle sang and the moons came out.",
                        {book::Motif::Pot, book::Motif::Star, book::Motif::Tree}};
    // Wider than high, unlike the book's 1000 by 1400 pages, so a shape fixed to the book's would
    // misplace the corners.
    const cv::Mat wide = book::paintPage(made, {1200, 800});
    const cv::Mat page17 = pictures()[static_cast<std::size_t>(database()->indexOf("Page17"))].picture;
    ASSERT_TRUE(cv::imwrite((targets / "kettle.png").string(), wide));
    // A book page stored under another file name: the command must answer with the file's name,
    // not with "Page17".
    ASSERT_TRUE(cv::imwrite((targets / "drone.jpg").string(), page17, {cv::IMWRITE_JPEG_QUALITY, 95}));
    // The temporary stream is destroyed at the end of the statement, which writes out and closes
    // the file before the command opens it.
    std::ofstream(targets / "notes.png") << "not a picture";

    tracking::PageViewRenderer r(3);
    // Pictures are rendered by the order they are added in: 0 and 1 are in the targets folder, and
    // 2 is a book page left out of it.
    r.addPicture(wide);
    r.addPicture(page17);
    r.addPicture(pictures()[static_cast<std::size_t>(database()->indexOf("Page05"))].picture);
    cv::RNG rng(9);
    std::vector<tracking::RenderedView> views;
    std::vector<std::string> images;
    for (int i = 0; i < 3; ++i) {
        views.push_back(r.render(i, view(0.8, 20, 50.0 * i, 4), rng));
        images.push_back((dir / ("view" + std::to_string(i) + ".png")).string());
        ASSERT_TRUE(cv::imwrite(images.back(), views.back().image));
    }
    std::vector<std::string> args{"--targets", targets.string()};
    args.insert(args.end(), images.begin(), images.end());
    for (int run = 0; run < 2; ++run) {  // described, then read back from the cache
        std::ostringstream out, err;
        EXPECT_EQ(runTrackCommand(args, out, err, cacheDir()), 1) << "the file that is no picture";
        // The bad file must be reported on the second run as well, so reading from the cache may
        // not hide it.
        EXPECT_NE(err.str().find("notes.png"), std::string::npos) << err.str();
        std::istringstream lines(out.str());
        std::string path, name;
        const char* expected[] = {"kettle.png", "drone.jpg"};
        for (std::size_t i = 0; i < 2; ++i) {
            lines >> path >> name;
            EXPECT_EQ(path, images[i]);
            EXPECT_EQ(name, expected[i]);
            for (const cv::Point2f& corner : views[i].corners) {
                float x = 0, y = 0;
                lines >> x >> y;
                EXPECT_NEAR(x, corner.x, 3.0) << expected[i];
                EXPECT_NEAR(y, corner.y, 3.0) << expected[i];
            }
        }
        lines >> path >> name;
        EXPECT_EQ(name, "none") << "a page of the book, not among the pictures";
    }
    EXPECT_TRUE(std::filesystem::is_directory(cacheDir() / "targets"));

    struct Wrong {
        std::vector<std::string> args;
        int status;
    };
    // The first two lack a folder or an image to look at, and the third passes an option the
    // command does not take: all wrong usage. The last is well formed but names a folder that does
    // not exist, hence 1.
    for (const Wrong& w : {Wrong{{"--targets"}, 2}, Wrong{{"--targets", targets.string()}, 2},
                           Wrong{{"--cache-dir", "c", images[0]}, 2}, Wrong{{"--targets", (dir / "none").string(), images[0]}, 1}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runTrackCommand(w.args, out, err, cacheDir()), w.status) << w.args.front() << " " << w.args.size();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST_F(CameraSourceTest, VirtualCameraIsRepeatableAndItsPagesAreRecognised) {
    tracking::VirtualCameraSettings settings;
    settings.imageSize = {320, 240};
    settings.secondsPerPage = 1.5;
    settings.lookAwaySeconds = 0.6;
    // Two cameras with the same pictures and settings must give the same images, so neither may
    // depend on a clock or on shared state.
    tracking::VirtualCamera a(pictures(), settings), b(pictures(), settings);
    tracking::PageTracker tracker(database());
    int inView = 0, agreed = 0, wrong = 0, deskFrames = 0;
    for (int i = 0; i < 90; ++i) {
        cv::Mat fa, fb;
        ASSERT_TRUE(a.read(fa));
        ASSERT_TRUE(b.read(fb));
        // The largest difference over all pixels and channels is 0 only if the images are
        // identical.
        ASSERT_EQ(cv::norm(fa, fb, cv::NORM_INF), 0.0) << "frame " << i;
        // Runs on desk images too, before they are skipped below, so the tracker sees the sequence
        // unbroken.
        const auto& report = tracker.process(fa);
        if (a.pageInView().empty()) {
            ++deskFrames;
            continue;
        }
        ++inView;
        // A page turned under the camera is poorly seen (limited) for the one image it changes in.
        if (report.target < 0 || report.state == TrackingState::ExtendedTracked || report.state == TrackingState::Limited) continue;
        // The right page with corners 6 or more off counts as neither wrong nor agreed. Like the
        // skipped images it still counts in inView, so it weighs against the three quarters asked
        // for below.
        if (database()->target(report.target).name != a.pageInView()) ++wrong;
        else if (cornerError(*report.corners, *a.cornersInView()) < 6) ++agreed;
    }
    // These two bounds keep the test from passing on nothing: the run must contain both desk and
    // page images. With 60 images in view, more than 45 must agree.
    EXPECT_GT(deskFrames, 5);
    EXPECT_GT(inView, 40);
    EXPECT_GT(agreed, inView * 3 / 4);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
