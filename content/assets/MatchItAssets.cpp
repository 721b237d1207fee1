/*
 * Paints the tiles' pictures and writes the board's sounds, then shares them through the engine's
 * resources. A request passes through cached, which runs the matching recipe when the name isn't
 * stored yet. A picture starts as a square OpenCV canvas: the card goes on first, the motifs over
 * it, and textureFromBgr converts the result. A sound starts as a length and a note-writing
 * function, which fills a SoundCanvas whose finished samples become the clip.
 */
#include "content/assets/MatchItAssets.h"

#include <functional>
#include <string>

#include <opencv2/imgproc.hpp>

#include "book/MotifPainter.h"
#include "content/assets/MatTexture.h"
#include "content/assets/SoundCanvas.h"
#include "engine/core/Engine.h"
#include "engine/render/Resources.h"

namespace content {

namespace {

constexpr int kPictureSize = 256;

// Callers must name T, because the compiler can't deduce it from a lambda passed as a
// std::function. The result is stored before it is returned, so the next request finds it.
template <class T>
std::shared_ptr<T> cached(engine::Engine& engine, const std::string& name,
                          const std::function<std::shared_ptr<T>()>& make) {
    const std::string key = "MatchIt/" + name;
    auto& resources = engine.system<engine::Resources>();
    if (auto asset = resources.load<T>(key)) return asset;
    std::shared_ptr<T> asset = make();
    resources.add(key, asset);
    return asset;
}

// What each tile type shows, on a background of its own so that pairs are easy to tell apart.
struct TileFace {
    book::Motif motif;
    cv::Scalar background;  // BGR, as the painter draws
    // At 0.66 a motif gets 0.66 × 256, about 169 pixels; the balloon's 0.9 gives it about 230.
    double size = 0.66;     // of the card, for motifs drawn small
};

// The position is the tile type. Leaving an entry out would still compile: later types would shift
// down by one and the last would get a zero motif on black.
const TileFace kFaces[kMatchItPictureCount] = {
    {book::Motif::Barnaby, {70, 70, 220}},        {book::Motif::Bunny, {240, 200, 120}},
    {book::Motif::TopHat, {120, 230, 250}},       {book::Motif::Horse, {150, 230, 150}},
    {book::Motif::Balloon, {230, 180, 230}, 0.9}, {book::Motif::Oren, {200, 240, 250}},
    {book::Motif::Mira, {180, 220, 255}},         {book::Motif::Cactus, {170, 210, 250}},
    {book::Motif::Star, {200, 120, 90}},          {book::Motif::Pumpkin, {230, 230, 170}},
    {book::Motif::Sun, {240, 170, 110}},          {book::Motif::Glasses, {160, 240, 200}},
    {book::Motif::Horseshoe, {140, 200, 250}},
};

// A rounded card: the border in ink, the inside in the given colour.
void card(cv::Mat& canvas, cv::Scalar fill) {
    // A new Mat holds unset pixels, so the whole canvas is painted first; this light grey stays
    // visible in the 16-pixel margin (256 / 16).
    canvas.setTo(cv::Scalar(245, 245, 245));
    const int margin = kPictureSize / 16;
    cv::rectangle(canvas, {margin, margin}, {kPictureSize - margin, kPictureSize - margin}, fill, cv::FILLED,
                  cv::LINE_AA);
    // The border is 4 pixels wide (256 / 64) and comes after the fill, which would otherwise cover
    // its inner half.
    cv::rectangle(canvas, {margin, margin}, {kPictureSize - margin, kPictureSize - margin}, {30, 25, 20},
                  kPictureSize / 64, cv::LINE_AA);
}

using Note = SoundCanvas::Note;
using Wave = SoundCanvas::Wave;
constexpr SoundCanvas::Envelope kStruck{0.002f, 0.8f, 0.0f, 0.05f};
constexpr SoundCanvas::Envelope kPlucked{0.003f, 0.15f, 0.35f, 0.08f};

void barnaby(SoundCanvas& c) {
    // "Tut-tut!": two stern low notes and a grumbling slide.
    for (double start : {0.0, 0.22})
        c.add({.start = start,
               .length = 0.16,
               .frequency = SoundCanvas::midiToHz(50),
               .amplitude = 0.6f,
               .wave = Wave::Square,
               .envelope = {0.005f, 0.05f, 0.7f, 0.04f}});
    // 53 down to 41 is twelve semitones, a full octave. The slide starts 0.1 seconds after the
    // second note ends at 0.38 and stops at 1.03.
    c.add({.start = 0.48,
           .length = 0.55,
           .frequency = SoundCanvas::midiToHz(53),
           .endFrequency = SoundCanvas::midiToHz(41),
           .amplitude = 0.55f,
           .wave = Wave::Square,
           .envelope = {0.01f, 0.1f, 0.7f, 0.1f},
           .vibratoRate = 8,
           .vibratoDepth = 0.03f});
}

void gameWon(SoundCanvas& c) {
    // Up the major chord to a ringing top note.
    const int notes[] = {67, 72, 76, 79};
    // Starts are 0.12 apart and the first three notes last 0.25, so they overlap. The last starts
    // at 0.36 and rings until 1.26.
    for (int i = 0; i < 4; ++i)
        c.add({.start = 0.12 * i,
               .length = i == 3 ? 0.9 : 0.25,
               .frequency = SoundCanvas::midiToHz(notes[i]),
               .amplitude = 0.5f,
               .envelope = i == 3 ? kStruck : kPlucked,
               .overtone = 0.3f});
}

void highScore(SoundCanvas& c) {
    // A fanfare: a quick run, a held chord and a sparkle on top.
    const int run[] = {72, 74, 76, 77, 79};
    for (int i = 0; i < 5; ++i)
        c.add({.start = 0.08 * i,
               .length = 0.12,
               .frequency = SoundCanvas::midiToHz(run[i]),
               .amplitude = 0.45f,
               .wave = Wave::Triangle,
               .envelope = kPlucked});
    for (int midi : {72, 76, 79, 84})
        c.add({.start = 0.45,
               .length = 1.1,
               .frequency = SoundCanvas::midiToHz(midi),
               .amplitude = 0.3f,
               .wave = Wave::Triangle,
               .envelope = {0.01f, 0.3f, 0.5f, 0.3f},
               .overtone = 0.2f});
    // i % 2 alternates between notes 96 and 99 while the chord still sounds: starts run from 0.6
    // to 0.9, and the chord ends at 1.55.
    for (int i = 0; i < 4; ++i)
        c.add({.start = 0.6 + 0.1 * i,
               .length = 0.5,
               .frequency = SoundCanvas::midiToHz(96 + (i % 2) * 3),
               .amplitude = 0.2f,
               .envelope = kStruck});
}

void matchFound(SoundCanvas& c) {
    c.add({.start = 0,
           .length = 0.5,
           .frequency = SoundCanvas::midiToHz(84),
           .amplitude = 0.5f,
           .envelope = kStruck,
           .overtone = 0.3f});
    c.add({.start = 0.08,
           .length = 0.6,
           .frequency = SoundCanvas::midiToHz(91),
           .amplitude = 0.45f,
           .envelope = kStruck,
           .overtone = 0.3f});
}

void wrongMatch(SoundCanvas& c) {
    // A soft "uh-oh", falling.
    c.add({.start = 0,
           .length = 0.16,
           .frequency = SoundCanvas::midiToHz(64),
           .amplitude = 0.5f,
           .wave = Wave::Triangle,
           .envelope = {0.01f, 0.05f, 0.7f, 0.04f}});
    c.add({.start = 0.18,
           .length = 0.3,
           .frequency = SoundCanvas::midiToHz(60),
           .endFrequency = SoundCanvas::midiToHz(57),
           .amplitude = 0.5f,
           .wave = Wave::Triangle,
           .envelope = {0.01f, 0.05f, 0.7f, 0.08f}});
}

// Serves as both cache key and clip name, so two sounds given the same name would share whichever
// clip was made first.
std::string soundName(MatchItSound sound) {
    switch (sound) {
        case MatchItSound::Barnaby:
            return "Barnaby";
        case MatchItSound::GameWon:
            return "GameWon";
        case MatchItSound::HighScore:
            return "HighScore";
        case MatchItSound::MatchFound:
            return "MatchFound";
        case MatchItSound::WrongMatch:
            return "WrongMatch";
    }
    return "Unknown";
}

}  // namespace

std::shared_ptr<engine::Texture> makeMatchItPicture(int type) {
    // A type outside 0 to 12 gets face 0, but the name below keeps the number asked for: type 20
    // shows Barnaby as "MatchIt/Picture20".
    const TileFace& face = kFaces[type >= 0 && type < kMatchItPictureCount ? type : 0];
    cv::Mat canvas(kPictureSize, kPictureSize, CV_8UC3);
    card(canvas, face.background);
    // Seeded by type, so a picture doesn't depend on which others were made before it.
    cv::RNG rng(static_cast<std::uint64_t>(101 + type));
    book::paintMotif(canvas, face.motif, {kPictureSize / 2.0, kPictureSize / 2.0 + 6},
                     kPictureSize * face.size, rng);
    return textureFromBgr(canvas, "MatchIt/Picture" + std::to_string(type));
}

std::shared_ptr<engine::Texture> makeMatchItBack() {
    cv::Mat canvas(kPictureSize, kPictureSize, CV_8UC3);
    card(canvas, {150, 80, 40});
    // Little stars around a big question mark.
    cv::RNG rng(7);
    const cv::Point2d corners[] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    for (const cv::Point2d& c : corners)
        book::paintMotif(canvas, book::Motif::Star, {c.x * kPictureSize, c.y * kPictureSize},
                         kPictureSize * 0.22, rng);
    const int thickness = kPictureSize / 18;
    const double scale = kPictureSize / 64.0;
    int baseline = 0;
    const cv::Size text = cv::getTextSize("?", cv::FONT_HERSHEY_DUPLEX, scale, thickness, &baseline);
    // putText takes the left end of the baseline, so half the text's height is added to the
    // middle. A mark 80 pixels high gets its baseline at (256 + 80) / 2 = 168 and its top at 88,
    // leaving 88 pixels above and below.
    const cv::Point at{(kPictureSize - text.width) / 2, (kPictureSize + text.height) / 2};
    // The wider dark mark must go first: 20 pixels of stroke under 14 leaves an outline of 3 on
    // both sides.
    cv::putText(canvas, "?", at, cv::FONT_HERSHEY_DUPLEX, scale, {30, 25, 20}, thickness + 6, cv::LINE_AA);
    cv::putText(canvas, "?", at, cv::FONT_HERSHEY_DUPLEX, scale, {120, 230, 255}, thickness, cv::LINE_AA);
    return textureFromBgr(canvas, "MatchIt/Back");
}

std::shared_ptr<engine::AudioClip> makeMatchItSound(MatchItSound sound) {
    struct Recipe {
        // Must reach past the last note's end: HighScore's chord stops at 1.55, so its canvas has
        // 1.7 seconds.
        double seconds;
        void (*write)(SoundCanvas&);
    };
    const Recipe recipe = [sound]() -> Recipe {
        switch (sound) {
            case MatchItSound::Barnaby:
                return {1.1, barnaby};
            case MatchItSound::GameWon:
                return {1.3, gameWon};
            case MatchItSound::HighScore:
                return {1.7, highScore};
            case MatchItSound::MatchFound:
                return {0.7, matchFound};
            case MatchItSound::WrongMatch:
                return {0.55, wrongMatch};
        }
        // A value outside the enum gets a short canvas and no writer; the null check below then
        // leaves it without notes.
        return {0.1, nullptr};
    }();
    SoundCanvas canvas(recipe.seconds, 31 + static_cast<std::uint32_t>(sound));
    if (recipe.write) recipe.write(canvas);
    return std::make_shared<engine::AudioClip>("MatchIt/" + soundName(sound), canvas.finish(),
                                               SoundCanvas::kSampleRate);
}

std::shared_ptr<engine::Texture> matchItPicture(engine::Engine& engine, int type) {
    return cached<engine::Texture>(engine, "Picture" + std::to_string(type),
                                   [type] { return makeMatchItPicture(type); });
}

std::shared_ptr<engine::Texture> matchItBack(engine::Engine& engine) {
    return cached<engine::Texture>(engine, "Back", makeMatchItBack);
}

std::shared_ptr<engine::AudioClip> matchItSound(engine::Engine& engine, MatchItSound sound) {
    return cached<engine::AudioClip>(engine, soundName(sound), [sound] { return makeMatchItSound(sound); });
}

}  // namespace content
