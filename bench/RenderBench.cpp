// Frame time of the OpenGL renderer (on Mesa's software rasterizer here) at the phone's 540 × 960
// for a page of 100 objects, against an empty frame as the baseline; and the same page drawn by
// the app's own software renderer, which headless pictures use.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/frontend/GlApi.h"
#include "engine/frontend/OffscreenContext.h"
#include "engine/frontend/RenderTarget.h"
#include "engine/frontend/SceneCollector.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text3D.h"
#include "engine/frontend/DrawListRenderer.h"
#include "engine/frontend/SoftwareRenderer.h"

namespace {

using namespace engine;

// The context must stay the first member: members are built in this order and destroyed in
// reverse, so the renderer and the target exist only while the context does.
struct Headless {
    OffscreenContext context;
    DrawListRenderer renderer;
    RenderTarget target{540, 960};
};

// Built on the first call and then shared by all benchmarks in the run, so whatever the renderer
// has cached carries over from one to the next.
Headless& headless() {
    static Headless h;
    return h;
}

std::shared_ptr<const PixelImage> checker(int size, Rgba8 a, Rgba8 b) {
    auto image = std::make_shared<PixelImage>(size, size);
    // Squares of 16 pixels, chosen by whether the sum of the square's column and row is odd: pixel
    // (0, 0) gets b, pixel (16, 0) gets a.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image->set(x, y, ((x / 16 + y / 16) % 2) ? a : b);
    return image;
}

DrawList emptyPage() {
    DrawList list;
    // The view matrix is the inverse of the camera's pose in the world. The aspect ratio repeats
    // the 540 by 960 of the render target and must change with it, or the picture is stretched.
    list.camera = DrawCamera{Mat4::trs({0, 6, -8}, Quat::euler(35, 0, 0), Vec3::one()).inverse(),
                             Mat4::perspective(60, 540.f / 960.f, 0.1f, 100)};
    return list;
}

// 60 primitives, 30 sprites and 10 texts on a page, with a camera picture behind and a banner.
DrawList pageWith100Objects() {
    // Static, so every call puts the same two images into its list instead of painting new ones.
    static const auto background = checker(640, {200, 190, 170, 255}, {180, 170, 150, 255});
    static const auto spriteTexture = checker(128, {255, 200, 0, 255}, {255, 120, 0, 200});
    DrawList list = emptyPage();
    list.background = background;
    const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Cylinder};
    for (int i = 0; i < 100; ++i) {
        // A grid of 10 by 10 centred on the origin: object 37 lands at x = 7 - 4.5 = 2.5 and z = 3
        // - 4.5 = -1.5.
        const Vec3 at{static_cast<float>(i % 10) - 4.5f, 0.5f, static_cast<float>(i / 10) - 4.5f};
        const Mat4 world = Mat4::trs(at, Quat::euler(0, i * 17.f, 0), Vec3::one() * 0.6f);
        if (i < 60) {
            // Shapes repeat every 3 objects and colours every 5, so neighbours differ in both and
            // a combination returns only after 15.
            list.meshes.push_back({shapes[i % 3], world, {Color{0.2f + (i % 5) * 0.15f, 0.4f, 0.7f}}});
        } else if (i < 90) {
            SpriteDraw sprite{world, {1, 1}};
            sprite.texture = spriteTexture;
            // Neighbouring sprites get the orders 0, 1, 2, 3 and then 0 again, so the list is not
            // already sorted.
            sprite.sortingOrder = i % 4;
            list.sprites.push_back(sprite);
        } else {
            Text3DDraw text;
            text.world = world;
            text.text = "Page " + std::to_string(i);
            text.boxSize = {4, 1};
            text.style.fontSize = 0.8f;
            text.style.alignment = TextAlignment::Center;
            list.texts.push_back(text);
        }
    }
    // The strip is as wide as the target and ends exactly at its edge, 860 + 100 = 960; the label
    // below uses the same rectangle.
    list.ui.push_back(UiImageDraw{{0, 860, 540, 100}, Color{0, 0, 0, 0.6f}, {}});
    UiLabelDraw banner;
    banner.rect = {0, 860, 540, 100};
    banner.text = "Page Lost\n5";
    banner.style.fontSize = 40;
    banner.style.alignment = TextAlignment::Center;
    list.ui.push_back(banner);
    return list;
}

void renderFrames(benchmark::State& state, const DrawList& list) {
    Headless& h = headless();
    h.target.bind();
    h.renderer.render(list);  // glyphs and textures are made on first sight, not every frame
    // GL may still be working on the warm-up frame; waiting here keeps that work out of the first
    // timed iteration.
    glFinish();
    for (auto _ : state) {
        h.renderer.render(list);
        glFinish();  // the software rasterizer works until here
    }
}

// RatioReporter finds its reference by the word "Baseline" in this name; without it no ratios are
// printed.
void BM_EmptyFrameBaseline(benchmark::State& state) { renderFrames(state, emptyPage()); }
// The reporter divides times given in each benchmark's own unit, so all benchmarks here need the
// same one for the ratios to hold.
BENCHMARK(BM_EmptyFrameBaseline)->Unit(benchmark::kMillisecond);

void BM_PageWith100Objects(benchmark::State& state) { renderFrames(state, pageWith100Objects()); }
BENCHMARK(BM_PageWith100Objects)->Unit(benchmark::kMillisecond);

// A screenshot frame: the page plus reading the pixels back.
void BM_PageWith100ObjectsAndReadback(benchmark::State& state) {
    Headless& h = headless();
    const DrawList list = pageWith100Objects();
    for (auto _ : state) {
        // Binding is inside the timed loop here, whereas renderFrames binds once beforehand.
        h.target.bind();
        h.renderer.render(list);
        benchmark::DoNotOptimize(h.target.readPixels());
    }
}
BENCHMARK(BM_PageWith100ObjectsAndReadback)->Unit(benchmark::kMillisecond);

// The same picture on the CPU, with no graphics driver: what a headless screenshot costs.
void BM_SoftwarePageWith100Objects(benchmark::State& state) {
    SoftwareRenderer renderer;
    const DrawList list = pageWith100Objects();
    benchmark::DoNotOptimize(renderer.render(list));  // glyphs and mip chains are made on first sight
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render(list));
}
BENCHMARK(BM_SoftwarePageWith100Objects)->Unit(benchmark::kMillisecond);

// The same page as engine objects: walking the scene into the draw list, then drawing it.
void BM_EnginePageWith100Objects(benchmark::State& state) {
    // The grid and the split into 60, 30 and 10 follow pageWith100Objects, but there is no
    // background or banner and the objects are not rotated. The gap between the two benchmarks is
    // therefore not purely the cost of collecting.
    HeadlessPlayer player;
    Scene& scene = player.createScene();
    SceneObject& camera = scene.createObject("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>();
    camera.transform().setPosition({0, 6, -8});
    camera.transform().setEulerAngles({35, 0, 0});
    const auto texture = Texture::create(128, 128, {255, 160, 0, 255});
    const auto sprite = Sprite::create(texture);
    const PrimitiveType shapes[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder};
    for (int i = 0; i < 100; ++i) {
        SceneObject& o = scene.createObject("Object" + std::to_string(i));
        o.transform().setPosition({static_cast<float>(i % 10) - 4.5f, 0.5f, static_cast<float>(i / 10) - 4.5f});
        o.transform().setLocalScale(Vec3::one() * 0.6f);
        if (i < 60) {
            auto& r = o.addComponent<MeshRenderer>();
            r.mesh = shapes[i % 3];
            // Each mesh gets a material of its own although the colours are equal, so the page
            // carries 60 separate materials.
            r.setSharedMaterial(std::make_shared<Material>("M", Color{0.3f, 0.5f, 0.8f}));
        } else if (i < 90) {
            o.addComponent<SpriteRenderer>().sprite = sprite;
        } else {
            Text3D& t = o.addComponent<Text3D>("Page " + std::to_string(i));
            t.boxSize = {4, 1};
            t.fontSize = 0.8f;
        }
    }
    // One step before anything is collected lets the new components start. The loop below never
    // steps the player, so updates are not part of the figure.
    player.step();

    Headless& h = headless();
    SceneCollector collector;
    DrawList list;
    h.target.bind();
    // One untimed pass of collecting and drawing, for the same reason as the warm-up in
    // renderFrames.
    collector.collect(player.engine(), list);
    h.renderer.render(list);
    glFinish();
    for (auto _ : state) {
        collector.collect(player.engine(), list);
        h.renderer.render(list);
        glFinish();
    }
}
BENCHMARK(BM_EnginePageWith100Objects)->Unit(benchmark::kMillisecond);

// Prints each figure as a ratio to the empty frame measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Called repeatedly as results come in, so it only stores the times; the ratios wait for
    // Finalize, when the baseline is known wherever it stood in the order.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times_.emplace_back(r.benchmark_name(), r.GetAdjustedRealTime());
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double baseline = 0;
        // If several names match, the last one is the reference.
        for (const auto& [name, t] : times_)
            if (name.find("Baseline") != std::string::npos) baseline = t;
        // A filtered run may leave the baseline out; it then stays 0, and returning avoids
        // dividing by it. With a baseline of 2 ms, a page of 30 ms prints as 15.0.
        if (baseline <= 0) return;
        for (const auto& [name, t] : times_) std::printf("%-40s %8.1f x empty frame\n", name.c_str(), t / baseline);
    }

private:
    std::vector<std::pair<std::string, double>> times_;
};

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the run can be given its own reporter.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
