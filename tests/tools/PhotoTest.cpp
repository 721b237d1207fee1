#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/frontend/PngFile.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "engine/photo/Photos.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "tests/app/TempDataFolder.h"
#include "tools/AppLauncher.h"
#include "tools/FrontEndRun.h"
#include "tracking/ScriptedTrackerSource.h"

namespace {

int difference(engine::Rgba8 a, engine::Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The camera button keeps what the screen shows without the app's buttons: where the menu button
// sits the photo shows the desk, where no button lies it shows what the screen shows.
TEST(PhotoButton, KeepsAPngOfTheScreenWithoutTheAppsButtons) {
    TempDataFolder data;
    const std::string pictures = data.file("Pictures");
    AppLauncher app(data.path(), 0);
    ASSERT_TRUE(startScreenshots(app, data.file("shots"), 1000000));
    startPhotos(app, pictures, true);
    app.open();
    ASSERT_TRUE(app.runUntilStarted());
    app.engine().find("Menus/DoYouHaveACopyMenu")->setActive(false);
    app.tracker().find("Page21");
    app.player().step(10);

    const engine::Screen& screen = app.engine().system<engine::Screen>();
    auto& shots = app.engine().system<engine::ScreenshotSystem>();
    const engine::PixelImage seen = shots.capture();  // 540 wide, with the buttons
    const double toSeen = double(seen.width) / screen.width;

    app.engine().find("Menus/PhotoButton")->getComponent<engine::Button>()->onClick.invoke();
    app.player().step();
    ASSERT_EQ(app.engine().system<engine::Photos>().photosKept(), 1);
    const std::string kept = app.engine().system<engine::Photos>().lastSaved();
    EXPECT_EQ(std::filesystem::path(kept).parent_path(), std::filesystem::path(pictures));
    const std::optional<engine::PixelImage> photo = engine::PngFile::read(kept);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, screen.width);
    EXPECT_EQ(photo->height, screen.height);

    const auto at = [&](const engine::PixelImage& image, double x, double y, double scale) {
        return image.at(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    // The menu button's middle (110 in from the top right corner), the photo button's, and the
    // page's middle: on the paper, clear of every button.
    const double buttonX = screen.width - 110.0, buttonY = 110, photoX = 110, photoY = 300;
    EXPECT_GT(difference(at(seen, buttonX, buttonY, toSeen), at(*photo, buttonX, buttonY, 1)), 60);
    EXPECT_GT(difference(at(seen, photoX, photoY, toSeen), at(*photo, photoX, photoY, 1)), 60);
    const double middleX = screen.width / 2.0, middleY = screen.height * 0.62;
    EXPECT_LT(difference(at(seen, middleX, middleY, toSeen), at(*photo, middleX, middleY, 1)), 40);

    // A second photo in the same second takes a name of its own.
    app.engine().find("Menus/PhotoButton")->getComponent<engine::Button>()->onClick.invoke();
    app.player().step();
    EXPECT_NE(app.engine().system<engine::Photos>().lastSaved(), kept);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), std::filesystem::directory_iterator()), 2);
}

}  // namespace
