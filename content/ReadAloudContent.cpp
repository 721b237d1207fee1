/*
 * Builds the read-aloud feature: see-through marks over the printed words of the book's pages, a
 * caption panel, a toggle button and the ReadAloudScript that works them. The marks hang under the
 * page targets, so the children of the master must exist before buildReadAloud runs. Each mark is
 * stored with its word's offset in the story line, which links a place in the text to a place on
 * the paper. The script receives the voice, the mixer, the caption and the button through plain
 * pointers set here.
 */
#include "content/ReadAloudContent.h"

#include <cstdio>

#include "book/BookPages.h"
#include "book/StoryLineLayout.h"
#include "content/UiBuilding.h"
#include "content/assets/SpritePainter.h"
#include "content/pages/PageKit.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/PrimitiveType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/UIButtonFunctions.h"
#include "readaloud/PrintedWordHighlight.h"
#include "readaloud/ReadAloudCaption.h"
#include "readaloud/ReadAloudScript.h"
#include "text/Utf8.h"
#include "tracking/PageSize.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The alpha of 115 out of 255, about 45 percent, lets the printed word show through the mark.
const Color kMarkColor = Color::fromBytes(255, 221, 0, 115);
const Color kCaptionBack = Color::fromBytes(20, 24, 40, 235);
const Color kCaptionUnread = Color::fromBytes(178, 182, 196);  // still to come
const Color kCaptionRead = Color::fromBytes(250, 250, 250);    // already read
const Color kCaptionLit = Color::fromBytes(255, 214, 0);
const Color kButtonColor = Color::fromBytes(253, 121, 168);
const Color kReadingColor = Color::fromBytes(232, 67, 147);  // deeper while it reads: a tap stops it
constexpr float kCaptionFontSize = 44;
// Picture pixels to page units (the 1000 x 1400 picture spans the 20 x 28 page).
constexpr float kUnitsPerPixel = tracking::kPageWidth / 1000.f;
// Just above the paper, below anything standing on it.
constexpr float kMarkHeight = 0.03f;

// A loudspeaker with two sound waves.
std::shared_ptr<engine::Sprite> speakerIcon() {
    SpritePainter painter(128);
    const Color white = Color::white();
    painter.fill(SpritePainter::box({0.27f, 0.5f}, {0.09f, 0.12f}, 0.02f), white);
    painter.fill(SpritePainter::polygon({{0.3f, 0.38f}, {0.52f, 0.2f}, {0.52f, 0.8f}, {0.3f, 0.62f}}), white);
    // The box sits left of the ring's centre and cuts that side away, leaving only the arc that
    // faces away from the speaker.
    painter.fill(SpritePainter::subtract(SpritePainter::ring({0.52f, 0.5f}, 0.17f, 0.05f),
                                         SpritePainter::box({0.45f, 0.5f}, {0.12f, 0.4f})),
                 white);
    painter.fill(SpritePainter::subtract(SpritePainter::ring({0.52f, 0.5f}, 0.3f, 0.05f),
                                         SpritePainter::box({0.45f, 0.5f}, {0.15f, 0.5f})),
                 white);
    return painter.sprite();
}

void addPrintedWordMarks(engine::SceneObject& target, const book::BookPage& page) {
    engine::SceneObject& marks = target.createChild("StoryWords");
    auto& highlight = marks.addComponent<PrintedWordHighlight>();
    const std::u32string line = text::decodeUtf8(page.storyLine);
    // Searching on from the end of the last match keeps repeated words apart. In "the cat and the
    // dog" the first "the" is found at 0; after "and" the search starts at 11 and finds the second
    // at 12. Offsets count code points, not UTF-8 bytes.
    std::size_t searchFrom = 0;
    int index = 0;
    for (const book::StoryLineLayout::Word& word : book::StoryLineLayout::words(page)) {
        const std::u32string printed = text::decodeUtf8(word.text);
        const std::size_t at = line.find(printed, searchFrom);
        // A word that is not found leaves the search position alone, so later words are still
        // looked for after the last match; its own offset is stored as 0.
        searchFrom = at == std::u32string::npos ? searchFrom : at + printed.size();
        // Moves the box's centre from picture pixels, counted from the top left, to page units
        // around the page's middle. At 0.02 units a pixel, a box with x 400 and width 200 has its
        // centre at 500, so x is 10 - 10 = 0. With y 100 and height 40 the centre is at 120, so z
        // is 14 - 2.4 = 11.6; z is flipped because picture rows count downwards.
        const float x = (static_cast<float>(word.box.x) + static_cast<float>(word.box.width) / 2) * kUnitsPerPixel -
                        tracking::kPageWidth / 2;
        const float z = tracking::kPageHeight / 2 -
                        (static_cast<float>(word.box.y) + static_cast<float>(word.box.height) / 2) * kUnitsPerPixel;
        // A little wider and taller than the ink, like a marker's stroke.
        const Vec3 size{static_cast<float>(word.box.width) * kUnitsPerPixel + 0.3f,
                        static_cast<float>(word.box.height) * kUnitsPerPixel + 0.25f, 1};
        // Sixteen bytes hold "Word", the longest int and the closing zero.
        char name[16];
        std::snprintf(name, sizeof name, "Word%02d", index++);
        engine::SceneObject& mark =
            pages::addPart(marks, name, engine::PrimitiveType::Quad, kMarkColor, {x, kMarkHeight, z}, size, {90, 0, 0});
        mark.setActive(false);
        highlight.words.push_back({&mark, at == std::u32string::npos ? 0 : at});
    }
}

ReadAloudCaption& buildCaption(engine::SceneObject& menus) {
    engine::SceneObject& panel = uiChild(menus, "ReadAloudCaption", {0.5f, 0}, {0, 140}, {1000, 240}).object();
    addImage(panel, kCaptionBack).raycastTarget = false;
    auto& caption = panel.addComponent<ReadAloudCaption>();
    // The three labels share one box and font size, so equal text falls on equal places. Later
    // ones lie over earlier ones: Lit covers Line, and Before covers Lit.
    auto layer = [&](const char* name, Color color) -> engine::Label& {
        engine::Label& label = addLabel(uiChild(panel, name, {0.5f, 0.5f}, {0, 0}, {940, 200}).object(), "",
                                        kCaptionFontSize, color);
        return label;
    };
    caption.line = &layer("Line", kCaptionUnread);
    caption.lit = &layer("Lit", kCaptionLit);
    caption.before = &layer("Before", kCaptionRead);
    return caption;
}

}  // namespace

void buildReadAloud(engine::Scene& scene, engine::SceneObject& master, engine::SceneObject& menus,
                    UIButtonFunctions& buttons, std::shared_ptr<engine::AudioMixer> mixer) {
    for (std::size_t i = 0; i < master.childCount(); ++i) {
        engine::SceneObject& target = master.child(i);
        // Targets that are no known page, or whose page is not in the book, get no marks.
        if (const book::BookPage* page = book::findPage(target.name()); page && page->inBook)
            addPrintedWordMarks(target, *page);
    }

    engine::SceneObject& reader = scene.createObject("ReadAloud");
    auto& script = reader.addComponent<ReadAloudScript>();
    auto& voice = reader.addComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    if (mixer) voice.outputAudioMixerGroup = mixer->findGroup("SoundEffects");
    script.master = &master;
    script.voice = &voice;
    // The mixer is moved away here, so the group lookup above has to come first.
    script.appAudioMixer = std::move(mixer);
    script.caption = &buildCaption(menus);

    engine::SceneObject& button = uiChild(menus, "ReadAloudButton", {0, 1}, {110, -110}, {170, 170}).object();
    script.readButtonImage = &addImage(button, kButtonColor);
    script.restColor = kButtonColor;
    script.readingColor = kReadingColor;
    engine::Image& icon = addImage(uiChild(button, "Icon", {0.5f, 0.5f}, {0, 0}, {130, 130}).object(), Color::white());
    icon.sprite = speakerIcon();
    icon.raycastTarget = false;
    auto& click = button.addComponent<engine::Button>();
    // This button is not made by MenuKit, so it plays sound 0, the menu click, itself.
    click.onClick.add([&buttons, &script] {
        buttons.PlaySound(0);
        script.ToggleReading();
    });
    script.readButton = &button;
    // Under the hunt's display and every menu window, which cover them while they are open.
    button.setAsFirstSibling();
    // Moved to the front of the child list after the button, so the caption ends up beneath the
    // button.
    script.caption->object().setAsFirstSibling();
}

}  // namespace content
