/*
 * Plays a started app at random, one weighted action per act(). The actions reach the app through
 * its scripted tracker, its input system or its widgets, and run() then steps the player and keeps
 * the frame count in line. Choices come from one seeded generator, so adding, dropping or
 * reordering a draw changes the rest of the run for a given seed. An action that finds nothing to
 * act on returns without counting.
 */
#include "tools/SoakRun.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tools/AppLauncher.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/ScriptedTrackerSource.h"

namespace {

// A tap begins in one frame and ends in the next.
constexpr int kFramesPerTap = 2;

// Wraps the index round the list, so a number drawn without knowing the size still lands on an
// item: index 7 of 3 items gives item 1. An empty list gives null, which the caller must check.
template <class T>
T* pick(const std::vector<T*>& items, int index) {
    return items.empty() ? nullptr : items[static_cast<std::size_t>(index) % items.size()];
}

}  // namespace

SoakRun::SoakRun(AppLauncher& app, std::uint32_t seed)
    : player_(app.player()), engine_(app.engine()), tracker_(app.tracker()), random_(seed) {
    // The names are read once, so a target created after this point is not played.
    for (const auto* target : engine_.findObjectsOfType<tracking::ImageTargetBehaviour>(true))
        targets_.push_back(target->trackedName());
}

// Both ends are included, and `lowest` must not be above `highest`; for a list, check that it is
// not empty before drawing an index.
int SoakRun::uniform(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random_);
}

void SoakRun::run(int frames) {
    player_.step(frames);
    counts_.frames += frames;
}

void SoakRun::act() {
    // Weights out of 100: mostly taps on what is there, now and then a page change.
    const int roll = uniform(0, 99);
    // The limits are running totals: rolls 0 to 7 show a page, 8 to 11 lose one, and 41 still taps
    // an object while 42 taps a button.
    if (roll < 8)
        showPage();
    else if (roll < 12)
        losePage();
    else if (roll < 42)
        tapObject();
    else if (roll < 72)
        tapButton();
    else if (roll < 76)
        moveSlider();
    else if (roll < 78)
        typeText();
    else if (roll < 82)
        pressBack();
    else if (roll < 92)
        tapScreen(static_cast<float>(uniform(0, engine_.system<engine::Screen>().width - 1)),
                  static_cast<float>(uniform(0, engine_.system<engine::Screen>().height - 1)));
    else
        run(uniform(1, 35 * 4));  // up to four seconds of nothing
    // The pause follows even an action that did nothing. It can be 0, so an act may pass without a
    // single frame.
    run(uniform(0, 20));
}

void SoakRun::showPage() {
    if (targets_.empty()) return;
    const std::string next =
        targets_[static_cast<std::size_t>(uniform(0, static_cast<int>(targets_.size()) - 1))];
    // The old page is reported gone before the new one is seen, and the source delivers both in
    // that order. Drawing the same page again only changes how well it is seen, yet counts as
    // another find.
    if (!pageInView_.empty() && pageInView_ != next)
        tracker_.set(pageInView_, tracking::TrackingState::NoPose);
    // Seen well, or just about: the page handlers treat these states apart.
    static constexpr std::array kSeen = {
        tracking::TrackingState::Tracked, tracking::TrackingState::Tracked, tracking::TrackingState::Detected,
        tracking::TrackingState::ExtendedTracked, tracking::TrackingState::Limited};
    // Tracked is listed twice, so it comes up in two draws out of five.
    tracker_.set(next, kSeen[static_cast<std::size_t>(uniform(0, kSeen.size() - 1))]);
    pageInView_ = next;
    ++counts_.finds;
    run(1);
}

void SoakRun::losePage() {
    if (pageInView_.empty()) return;
    tracker_.set(pageInView_, tracking::TrackingState::NoPose);
    pageInView_.clear();
    ++counts_.losses;
    run(1);
}

void SoakRun::tapObject() {
    std::vector<engine::Collider*> colliders = engine_.findObjectsOfType<engine::Collider>();
    engine::Collider* collider = pick(colliders, uniform(0, 1 << 20));
    if (!collider || !engine_.system<engine::Input>().tapObject(collider->object())) return;
    ++counts_.objectTaps;
    run(kFramesPerTap);
}

void SoakRun::tapButton() {
    std::vector<engine::Button*> buttons;
    for (engine::Button* button : engine_.findObjectsOfType<engine::Button>())
        if (button->isInteractable()) buttons.push_back(button);
    engine::Button* button = pick(buttons, uniform(0, 1 << 20));
    const auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const engine::Rect r = rect->screenRect();
    ++counts_.buttonTaps;
    tapScreen(r.x + r.width / 2, r.y + r.height / 2);
    // tapScreen() counted this as a tap anywhere; taking it back leaves it under button taps
    // alone.
    --counts_.screenTaps;
}

void SoakRun::moveSlider() {
    engine::Slider* slider = pick(engine_.findObjectsOfType<engine::Slider>(), uniform(0, 1 << 20));
    if (!slider || !slider->isInteractable()) return;
    slider->setNormalizedValue(static_cast<float>(uniform(0, 100)) / 100.f);
    ++counts_.sliders;
    run(1);
}

void SoakRun::typeText() {
    engine::InputField* field = pick(engine_.findObjectsOfType<engine::InputField>(), uniform(0, 1 << 20));
    if (!field || !field->isInteractable()) return;
    // Awkward input for a field that expects a number: nothing, a negative, more digits than 64
    // bits hold, letters, Arabic digits, a huge exponent and surrounding blanks.
    static constexpr std::array kTexts = {"",    "7",  "12",    "-3", "99999999999999999999",
                                          "abc", "١٢", "1e300", " 4 "};
    field->setText(kTexts[static_cast<std::size_t>(uniform(0, kTexts.size() - 1))]);
    ++counts_.typing;
    run(1);
}

void SoakRun::pressBack() {
    engine_.system<engine::Input>().tapKey(engine::KeyCode::Escape);
    ++counts_.backKeys;
    run(kFramesPerTap);
}

void SoakRun::tapScreen(float x, float y) {
    engine_.system<engine::Input>().tap(x, y);
    ++counts_.screenTaps;
    run(kFramesPerTap);
}
