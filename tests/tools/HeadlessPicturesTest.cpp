#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/frontend/DrawListRenderer.h"
#include "engine/frontend/OffscreenContext.h"
#include "engine/frontend/RenderTarget.h"
#include "engine/frontend/SceneCollector.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "engine/frontend/SoftwareRenderer.h"
#include "tests/app/TempDataFolder.h"
#include "tests/engine/frontend/PictureDifference.h"
#include "tools/AppLauncher.h"
#include "tools/CameraPictures.h"
#include "tools/FrontEndRun.h"
#include "tracking/ScriptedTrackerSource.h"

namespace {

// The parts of a GL driver that a context maps into the process (Mesa's drivers and their LLVM).
std::string graphicsDriverMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        for (const char* part : {"_dri.so", "libgallium", "libLLVM", "libEGL_mesa", "libGLX_mesa"})
            if (line.find(part) != std::string::npos) return line;
    return {};
}

// The story page found with the menus closed: the page on the desk, its figures and the overlay.
void showPage05(AppLauncher& app) {
    app.open();
    ASSERT_TRUE(app.runUntilStarted());
    app.engine().find("Menus/DoYouHaveACopyMenu")->setActive(false);
    app.tracker().find("Page05");
    app.player().step(20);
}

// A headless run's pictures never bring a graphics driver into the process.
TEST(HeadlessPictures, AreTakenWithoutAGraphicsDriver) {
    if (const std::string mapped = graphicsDriverMapped(); !mapped.empty())
        GTEST_SKIP() << "an earlier test in this process made a GL context: " << mapped;
    TempDataFolder data;
    AppLauncher app(data.path(), 0);
    ASSERT_TRUE(startScreenshots(app, data.file("shots"), 10));
    showPage05(app);
    ASSERT_GE(app.engine().system<engine::ScreenshotSystem>().written().size(), 2u);
    EXPECT_EQ(graphicsDriverMapped(), "");
}

// The software renderer draws an app's page as the GPU does.
TEST(HeadlessPictures, ShowAPageAndItsOverlayAsTheGpuDrawsThem) {
    TempDataFolder data;
    AppLauncher app(data.path(), 0);
    showPage05(app);
    engine::SceneCollector collector;
    engine::DrawList list;
    collector.collect(app.engine(), list);
    PagePaperPictures paper;
    list.background = paper.current(app.engine());
    ASSERT_TRUE(list.background);
    ASSERT_FALSE(list.ui.empty());
    ASSERT_FALSE(list.meshes.empty());

    const engine::PixelImage cpu = engine::SoftwareRenderer().render(list);
    const engine::OffscreenContext context;
    engine::DrawListRenderer renderer;
    const engine::RenderTarget target(list.width, list.height);
    target.bind();
    renderer.render(list);
    const engine::PixelImage gpu = target.readPixels();

    const engine::testing::PictureDifference d = engine::testing::differenceOf(cpu, gpu);
    EXPECT_LT(d.meanLevels, 0.3) << d;
    EXPECT_LT(d.shareOff, 0.001) << d;
}

}  // namespace
