#include <gtest/gtest.h>

#include "tests/app/TempDataFolder.h"
#include "tools/AppLauncher.h"
#include "tools/CameraPictures.h"
#include "tracking/ScriptedTrackerSource.h"

namespace {

// The picture behind the scene, for runs without a camera, shows the page in view: the demo found
// one page after another without losing the last, and the first page's paper stayed under all.
TEST(PagePaperPictures, ThePaperFollowsThePageInView) {
    TempDataFolder data;
    AppLauncher app(data.path(), 0);
    app.open();
    ASSERT_TRUE(app.runUntilStarted());
    PagePaperPictures paper;
    const auto shownFor = [&](const char* page) {
        app.tracker().find(page);
        app.player().step();
        return paper.current(app.engine());
    };
    const engine::TextureHandle cover = shownFor("FrontCover");
    const engine::TextureHandle page5 = shownFor("Page05");  // the cover still tracked
    const engine::TextureHandle page9 = shownFor("Page09");
    ASSERT_TRUE(cover && page5 && page9);
    EXPECT_NE(cover->rgba, page5->rgba);
    EXPECT_NE(page5->rgba, page9->rgba);
    EXPECT_EQ(page9->rgba, paper.of(app.engine(), "Page09")->rgba);
    // Lost: the bare desk, or another page still seen, but never the lost one.
    app.tracker().lose("Page09");
    app.player().step();
    const engine::TextureHandle after = paper.current(app.engine());
    ASSERT_TRUE(after);
    EXPECT_NE(after->rgba, page9->rgba);
}

}  // namespace
