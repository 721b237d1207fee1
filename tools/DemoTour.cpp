/*
 * Plays a fixed script, kept in memory as text, against an app that the caller owns. The script is
 * one chain: each "state" line names the page entered by the one before it and the page that
 * follows, so a page added or removed in the middle means mending the lines on both sides. Its
 * steps reach buttons and figures by their full object paths, so renaming an object in a scene
 * means changing the path here too. The runner does the work and its result becomes the exit
 * status.
 */
#include "tools/DemoTour.h"

#include <sstream>

#include "tools/AppLauncher.h"
#include "tools/ScenarioRunner.h"

namespace {

// A scenario: each step a line, with time enough between them for a screenshot a second. A line
// that begins with "?" depends on the progress in the data folder and runs only when its object
// is there to act on.
constexpr const char* kTour = R"(
seconds 1.5
? click Menus/DoYouHaveACopyMenu/Panel/YesButton
find FrontCover
seconds 2
state FrontCover 0 TitlePage 3
seconds 1
click Master/TitlePage/Scene/PageCanvas/ButtonBar/StampButton1
tap 400 1100
seconds 0.5
click Master/TitlePage/Scene/PageCanvas/ButtonBar/StampButton2
tap 700 900
seconds 1.5

state TitlePage 0 Page05 3
seconds 1.5
click Menus/EyeSpyUI/PregameWindow/PlayButton
seconds 0.5
tap-object Master/Page05/Scene/Bunny
seconds 1.5
? tap-object Master/Page05/Scene/EyeSpy/HiddenBronze
? tap-object Master/Page05/Scene/EyeSpy/HiddenSilver
? tap-object Master/Page05/Scene/EyeSpy/HiddenGold
seconds 2

state Page05 0 Page27 3
seconds 1
click Menus/EyeSpyUI/PregameWindow/PlayButton
seconds 0.5
tap-object Master/Page27/Scene/Felix
seconds 1
tap-object Master/Page27/Scene/Oren
seconds 1
lose Page27
expect active Menus/ScanLossBanner
seconds 1.5
find Page27
expect inactive Menus/ScanLossBanner
seconds 1

state Page27 0 Page09 3
seconds 1.5
click Master/Page09/Scene/GameCanvas/Display/PreGame/Panel/PlayButton
wait-until text Master/Page09/Scene/GameCanvas/Display/CountDown "Go!" 4
seconds 0.3
tap-object Master/Page09/Scene/Board/Tile_4
tap-object Master/Page09/Scene/Board/Tile_7
seconds 1
tap-object Master/Page09/Scene/Board/Tile_0
tap-object Master/Page09/Scene/Board/Tile_5
seconds 1.5

state Page09 0 Page11 3
seconds 1.5
click Master/Page11/Scene/Ui/StartMenu/Panel/PlayButton
wait-until active Master/Page11/Scene/Field/Candy 4
seconds 0.3
tap-object Master/Page11/Scene/Field/Candy
seconds 2

state Page11 0 Page13 3
seconds 1.5
click Master/Page13/Scene/GameCanvas/StartMenu/Panel/PlayButton
seconds 1.5
tap-object Master/Page13/Scene/Zombies/Zombie7/Turn/Body
seconds 0.5
tap-object Master/Page13/Scene/Zombies/Zombie6/Turn/Body
seconds 1.5

state Page13 0 Page15 3
seconds 1.5
click Master/Page15/Scene/GameCanvas/StartWindow/Panel/PlayButton
frames 20
tap 540 900
frames 15
tap 540 900
frames 15
tap 540 900
seconds 1.5

state Page15 0 Page19 3
seconds 1.5
click Menus/EyeSpyUI/PregameWindow/PlayButton
seconds 0.5
tap-object Master/Page19/Scene/Cactus
seconds 2

state Page19 0 StickerPage 3
seconds 1
click Master/StickerPage/Scene/PageCanvas/ButtonBar/StickerButtons/StickerButton00
tap 300 800
seconds 1
tap 700 1000
seconds 1.5

state StickerPage 0 BackCover 3
seconds 2.5
)";

}  // namespace

// The runner drives the app's own player and tracker, so the tour's taps and page changes act on
// the launcher passed in, and the state they leave stays with it.
int runDemoTour(AppLauncher& app, std::ostream& err) {
    std::ostringstream quiet;  // the runner's "passed" line is not part of the show
    ScenarioRunner runner(app.player(), app.tracker(), quiet, err);
    // Has to come before run(), since the script has four "?" lines: the copy question's button
    // and the three hidden items. With saved progress some of these may be gone, and the tour
    // should then carry on rather than stop.
    runner.allowOptionalLines(true);
    std::istringstream tour(kTour);
    return runner.run(tour, "demo tour");
}
