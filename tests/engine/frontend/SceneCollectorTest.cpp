#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "OffscreenFixture.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/frontend/OffscreenView.h"
#include "engine/frontend/PngFile.h"
#include "engine/frontend/ScreenshotSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Screen.h"

namespace engine::testing {
namespace {

// A camera at (0, 0, -5) looking along +z, a red box at the origin and a canvas with a label
// in its top band.
struct SmallScene {
    HeadlessPlayer player;
    Label* label = nullptr;
    SceneObject* box = nullptr;

    SmallScene() {
        Scene& scene = player.createScene();
        SceneObject& camera = scene.createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Camera>().backgroundColor = Color{0.2f, 0.2f, 0.2f};
        camera.transform().setPosition({0, 0, -5});

        box = &scene.createObject("Box");
        box->addComponent<MeshRenderer>().setSharedMaterial(std::make_shared<Material>("Red", Color::red()));

        SceneObject& canvas = scene.createObject("Canvas");
        Canvas& c = canvas.addComponent<Canvas>();
        c.referenceResolution = {1080, 1920};
        canvas.addComponent<RectTransform>();
        SceneObject& text = canvas.createChild("Title");
        RectTransform& rt = text.addComponent<RectTransform>();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 300};  // the top 300 canvas units, the whole width
        rt.setAnchoredPosition({0, 0});
        label = &text.addComponent<Label>("Muddle");
        label->fontSize = 120;
        label->alignment = TextAlignment::Center;
        player.step();
    }
};

TEST(SceneCollectorTest, DrawsTheMainCameraViewAndTheScaledOverlay) {
    SmallScene scene;
    OffscreenView view(270, 480);  // a quarter of the reference resolution in each direction
    const PixelImage image = view.render(scene.player.engine());

    const Rgba8 centre = image.atScreen(135, 240);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 20);

    // The label's band is the top 300 / 4 = 75 pixels.
    const InkBox ink = findInk(image, 600);  // white text only
    ASSERT_GT(ink.count, 50);
    EXPECT_GE(ink.minY, 480 - 75);
    EXPECT_LT(ink.maxX - ink.minX, 270);
    // The font size scales with the canvas: 120 units are 30 pixels, so the ink is 15..35 high.
    EXPECT_GT(ink.maxY - ink.minY, 15);
    EXPECT_LT(ink.maxY - ink.minY, 35);
}

TEST(SceneCollectorTest, InactiveObjectsAndEmptyLabelsAreNotDrawn) {
    SmallScene scene;
    scene.box->setActive(false);
    scene.label->text.clear();
    OffscreenView view(270, 480);
    const PixelImage image = view.render(scene.player.engine());
    const Rgba8 clear = image.at(0, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ASSERT_EQ(image.at(x, y), clear) << x << "," << y;
}

TEST(SceneCollectorTest, CameraShowsOnlyTheLayersOfItsCullingMask) {
    SmallScene scene;
    scene.box->setLayer(8);
    Camera* camera = scene.player.engine().find("Camera")->getComponent<Camera>();
    camera->cullingMask = ~(1 << 8);
    OffscreenView view(270, 480);
    EXPECT_LT(view.render(scene.player.engine()).atScreen(135, 240).r, 120);
    camera->cullingMask = 1 << 8;
    EXPECT_GT(view.render(scene.player.engine()).atScreen(135, 240).r, 120);
}

TEST(SceneCollectorTest, NoMainCameraStillDrawsTheOverlay) {
    SmallScene scene;
    scene.player.engine().find("Camera")->setTag("Untagged");
    OffscreenView view(270, 480);
    const PixelImage image = view.render(scene.player.engine());
    EXPECT_LT(image.atScreen(135, 240).r, 120);  // no box
    EXPECT_GT(findInk(image, 600).count, 50);    // the label
}

// A full-screen image on the small scene's canvas.
Image& addFullScreenImage(SmallScene& scene) {
    SceneObject& object = scene.player.engine().find("Canvas")->createChild("Picture");
    RectTransform& rt = object.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    return object.addComponent<Image>();
}

TEST(SceneCollectorTest, ImagesFillByAmountAndKeepTheirSpriteShape) {
    SmallScene scene;
    Image& image = addFullScreenImage(scene);
    image.color = Color::green();
    OffscreenView view(270, 480);

    image.fillMethod = Image::FillMethod::Horizontal;  // a progress bar at a quarter
    image.fillAmount = 0.25f;
    PixelImage shot = view.render(scene.player.engine());
    EXPECT_GT(shot.atScreen(30, 10).g, 200);
    EXPECT_LT(shot.atScreen(100, 10).g, 100);

    image.fillMethod = Image::FillMethod::None;
    image.color = Color::white();
    // A wide picture, red on its left half and blue on its right, kept in shape: a band
    // across the middle of the tall screen.
    auto texture = Texture::create(4, 2, {255, 0, 0, 255});
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) texture->setPixel(x, y, Color::blue());
    texture->apply();
    image.sprite = Sprite::create(texture);
    image.preserveAspect = true;
    shot = view.render(scene.player.engine());
    EXPECT_EQ(shot.atScreen(20, 240), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(shot.atScreen(250, 240), (Rgba8{0, 0, 255, 255}));
    EXPECT_NE(shot.atScreen(20, 20), (Rgba8{255, 0, 0, 255}));  // below the band
    EXPECT_LT(shot.atScreen(20, 20).r, 120);
}

TEST(SceneCollectorTest, ChangedTexturesShowAfterApply) {
    SmallScene scene;
    Image& image = addFullScreenImage(scene);
    auto texture = Texture::create(2, 2, {255, 0, 0, 255});
    image.sprite = Sprite::create(texture);
    OffscreenView view(270, 480);
    EXPECT_EQ(view.render(scene.player.engine()).atScreen(20, 20), (Rgba8{255, 0, 0, 255}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->setPixel(x, y, Color::blue());
    EXPECT_EQ(view.render(scene.player.engine()).atScreen(20, 20), (Rgba8{255, 0, 0, 255}));  // not applied yet
    texture->apply();
    EXPECT_EQ(view.render(scene.player.engine()).atScreen(20, 20), (Rgba8{0, 0, 255, 255}));
}

TEST(ScreenshotSystemTest, HeadlessRunWritesEveryNthFrame) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("muddle_headless_frames_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    SmallScene scene;
    std::vector<std::string> written;
    int calls = 0;
    DesktopFrontEnd::runHeadless(scene.player, dir.string(), 3, 7, [&](Engine&) { return ++calls <= 7; }, &written);
    ASSERT_EQ(written.size(), 2u);  // the frames after the scene's first one: 2 + 1..7 → 3 and 6
    for (const std::string& path : written) {
        const auto png = PngFile::read(path);
        ASSERT_TRUE(png) << path;
        EXPECT_EQ(png->width, 540);  // the engine's screen, 1080 × 1920, drawn at half size
        EXPECT_EQ(png->height, 960);
        EXPECT_GT(png->atScreen(270, 480).r, 120);  // the box
    }
    EXPECT_EQ(std::filesystem::path(written[0]).filename(), "frame_00003.png");
    EXPECT_EQ(scene.player.engine().system<Screen>().width, 1080);  // pictures change nothing the app sees
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::testing
