/*
 * Builds the settings window with its basic and advanced tabs, and the language window that the
 * basic tab opens. The volume and time sliders and the pause switches call methods of the shared
 * UIButtonFunctions, and their pointers are stored in that same object so those methods can reach
 * them. A loader component on each tab page is given the same object. The basic page has to be
 * built before the language window, which uses the flag image the basic page stores. The pages are
 * filled after the tabs are set up, and the advanced one starts hidden.
 */
#include "content/SettingsMenus.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/Settings.h"
#include "content/MenuKit.h"
#include "content/ParentMenus.h"
#include "content/UiBuilding.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "localization/SetLanguageIndicatorParent.h"
#include "menus/AppLinks.h"
#include "menus/UIButtonFunctions.h"
#include "menus/UISettingsLoadAdvanced.h"
#include "menus/UISettingsLoadBasic.h"
#include "menus/UITabSwitchScript.h"
#include "readaloud/UIReadAloudSwitch.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The index is shared with the flag pictures, so a new language needs its flag at the same place
// in languageFlags. The strings do double duty: they are the captions in the language window and
// the names handed to SetAppLanguage.
constexpr std::array<const char*, 7> kLanguages = {"English", "Spanish", "Portuguese", "Dutch",
                                                   "Arabic",  "French",  "Chinese"};
// The volume sliders' bottom end: the level the start rule takes for silence as well.
constexpr float kQuietestVolume = -30;
// Half seconds: 0.5 s to 10 s of countdown.
constexpr float kFewestHalfSeconds = 2 * Settings::kShortestPauseTime;
// The slider counts whole half seconds, so its range is twice the range in seconds: 0.5 s to 10 s
// becomes 1 to 20, and a value of 7 stands for 3.5 s.
constexpr float kMostHalfSeconds = 2 * Settings::kLongestPauseTime;
// How far the knob's centre moves to either side of the track's middle. With a knob 70 wide its
// edge reaches 38 + 35 = 73, which stays 7 inside the half width of 80.
constexpr float kKnobTravel = 38;
const Color kSwitchOff = Color::fromBytes(178, 190, 195);
const Color kSwitchOn = Color::fromBytes(0, 184, 148);
// Faded, keeping the colour that says on or off.
const Color kSwitchDisabled = Color(0.85f, 0.85f, 0.85f, 0.75f);

// The knob slides and the track turns green on the switch's "On" (in real time: the menus also
// work while a lost page holds the app paused).
std::shared_ptr<const engine::AnimatorController> switchController() {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "PauseSwitch";
    made->parameters.push_back({UIButtonFunctions::kSwitchOnParameter, engine::AnimatorParameterType::Bool});
    for (const bool on : {false, true}) {
        engine::AnimatorState state;
        state.name = on ? "On" : "Off";
        state.length = 0.15f;
        // Each state runs the full way from the opposite side: On slides the knob from -38 to 38,
        // Off from 38 to -38.
        const float from = on ? -kKnobTravel : kKnobTravel;
        engine::PropertyTrack knob;
        knob.path = "Knob";
        knob.keys = {{0, {from, 0, 0}, {}}, {0.15f, {-from, 0, 0}, {}}};
        // No path is set, unlike for the knob, so this track colours the animated object itself,
        // which carries the track image.
        engine::PropertyTrack track;
        track.property = engine::TrackProperty::Color;
        track.keys = {{0, {}, on ? kSwitchOff : kSwitchOn}, {0.15f, {}, on ? kSwitchOn : kSwitchOff}};
        state.tracks = {knob, track};
        made->states.push_back(state);
        made->transitions.push_back(
            {"",
             state.name,
             {{on ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot,
               UIButtonFunctions::kSwitchOnParameter}}});
    }
    // Matches the switch as settingSwitch builds it, with the knob at the left and the track in
    // the off colour.
    made->defaultState = "Off";
    return made;
}

// Makes a switch at the row's right side and returns its object, which carries the Image, Animator
// and Button. A click only calls `flip`; nothing here sets the animator's parameter, so the code
// that handles the setting has to do it for the knob to move.
SceneObject& settingSwitch(const MenuKit& kit, SceneObject& row, const std::string& name,
                           std::function<void()> flip) {
    SceneObject& object = uiChild(row, name, {1, 0.5f}, {-100, 0}, {160, 80}).object();
    engine::Image& track = addImage(object, kSwitchOff);
    track.sprite = kit.pictures.switchTrack;
    engine::Image& knob =
        addImage(uiChild(object, "Knob", {0.5f, 0.5f}, {-kKnobTravel, 0}, {70, 70}).object(), Color::white());
    knob.sprite = kit.pictures.switchKnob;
    knob.raycastTarget = false;
    auto& animator = object.addComponent<engine::Animator>();
    animator.setController(switchController());
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    // The settings window and its tab pages are hidden and shown again; without this the switch
    // would fall back to its default Off state each time.
    animator.keepAnimatorStateOnDisable = true;
    auto& button = object.addComponent<engine::Button>();
    // Greyed out while it cannot be used ("games only" while every page pauses).
    button.disabledColor = kSwitchDisabled;
    // Added before `flip`, so the click sound comes ahead of the change.
    kit.clicks(button);
    button.onClick.add(std::move(flip));
    return object;
}

// Makes a horizontal slider, with `y` counted from the parent's top edge, so further down is more
// negative. Callers attach their listeners after this returns, so setting the range here cannot
// call into the settings and overwrite a saved value.
engine::Slider& slider(const MenuKit& kit, SceneObject& parent, const std::string& name, float y, float min,
                       float max) {
    SceneObject& object = uiChild(parent, name, {0.5f, 1}, {0, y}, {640, 70}).object();
    auto& bar = kit.tinted(object, kit.pictures.sliderBar, MenuColor::PaleBlue);
    // Lets the bar picture stretch to the whole 640 x 70 area.
    bar.preserveAspect = false;
    auto& s = object.addComponent<engine::Slider>();
    s.setMinValue(min);
    s.setMaxValue(max);
    auto& fill = uiChild(object, "Fill", {0, 0.5f}, {0, 0}, {0, 36});
    // Anchor and pivot both lie on the left edge, so the fill grows to the right from the bar's
    // low end as the slider widens it.
    fill.anchorMin = {0, 0.5f};
    fill.pivot = {0, 0.5f};
    addImage(fill.object(), Color::fromBytes(255, 255, 255, 200)).raycastTarget = false;
    s.fillRect = &fill;
    auto& handle = uiChild(object, "Handle", {0, 0.5f}, {0, 0}, {84, 84});
    engine::Image& knob = addImage(handle.object(), Color::white());
    knob.sprite = kit.pictures.switchKnob;
    // The fill and the knob let touches through, so the bar beneath them, on the slider's own
    // object, receives the tap or drag.
    knob.raycastTarget = false;
    s.handleRect = &handle;
    return s;
}

SceneObject& row(SceneObject& page, const std::string& name, float y) {
    return uiChild(page, name, {0.5f, 1}, {0, y}, {900, 130}).object();
}

// The language window lies above the settings window, so it is made after it: the button finds
// it through `languageMenu` once it is there.
// The language window lies above the settings window, so it is made after it: the button finds
// it through `languageMenu` once it is there.
void buildBasic(const MenuKit& kit, SceneObject& page, std::shared_ptr<SceneObject*> languageMenu,
                SceneObject& credits) {
    UIButtonFunctions& buttons = kit.buttons;
    kit.text(page, "SoundLabel", {0.5f, 1}, {0, -55}, {900, 100}, "Sound", Color::white());
    // The top of the range is 0 for both volume sliders, with the quietest level at -30.
    buttons.soundVolumeSlider = &slider(kit, page, "Sound", -165, kQuietestVolume, 0);
    buttons.soundVolumeSlider->onValueChanged.add([&buttons](float) { buttons.SetSoundVolume(); });
    kit.text(page, "MusicLabel", {0.5f, 1}, {0, -295}, {900, 100}, "Music", Color::white());
    buttons.musicVolumeSlider = &slider(kit, page, "Music", -405, kQuietestVolume, 0);
    buttons.musicVolumeSlider->onValueChanged.add([&buttons](float) { buttons.SetMusicVolume(); });

    kit.text(page, "LanguageLabel", {0.5f, 1}, {0, -535}, {900, 100}, "LanguageSetting", Color::white());
    SceneObject& languageButton = uiChild(page, "LanguageButton", {0.5f, 1}, {0, -690}, {170, 170}).object();
    engine::Image& flag = addImage(languageButton, Color::white());
    // A starting picture only, the flag of the first language; the loader below gets this image
    // together with all the flags.
    flag.sprite = kit.pictures.languageFlags[0];
    auto& open = languageButton.addComponent<engine::Button>();
    kit.clicks(open);
    // The holder is captured by value, so the click handler keeps it alive after
    // buildSettingsMenus returns. It is read at the moment of the click, and while it is still
    // null the click opens nothing.
    open.onClick.add([&buttons, languageMenu] {
        if (*languageMenu) buttons.OpenMenu(**languageMenu);
    });
    buttons.languageButtonImage = &flag;

    auto& loader = page.addComponent<UISettingsLoadBasic>();
    loader.uIButtonController = &buttons;
    loader.languageButtonSprite = &flag;
    // Fills two parallel lists: the name and the flag of a language must stay at the same index.
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        loader.languages.emplace_back(kLanguages[i]);
        loader.languageButtonSprites.push_back(kit.pictures.languageFlags[i]);
    }
    kit.button(page, "CreditsButton", {0.5f, 0}, {0, 110}, {420, 120}, "CreditsButton", MenuColor::Lavender,
               [&buttons, &credits] { buttons.OpenMenu(credits); });

    SceneObject& readAloudRow = row(page, "ReadAloudRow", -845);
    kit.text(readAloudRow, "Label", {0, 0.5f}, {330, 0}, {620, 120}, "ReadAloud", Color::white()).alignment =
        engine::TextAlignment::MiddleLeft;
    // The click handler has to be given before the switch object exists, while the component it
    // calls can only be added to that object afterwards. The shared holder bridges the gap: it
    // starts null and is filled once settingSwitch has returned.
    auto readAloud = std::make_shared<UIReadAloudSwitch*>(nullptr);
    SceneObject& readAloudSwitch = settingSwitch(kit, readAloudRow, "ReadAloudSwitch", [readAloud] {
        if (*readAloud) (*readAloud)->SetReadAloudSwitch();
    });
    *readAloud = &readAloudSwitch.addComponent<UIReadAloudSwitch>();
    (*readAloud)->switchAnimator = readAloudSwitch.getComponent<engine::Animator>();
}

// A row of the key's label and its switch, "PausePageRow" for "PausePage".
SceneObject& switchRow(const MenuKit& kit, SceneObject& page, const std::string& key,
                       const std::string& switchName, float y, void (UIButtonFunctions::*flip)()) {
    SceneObject& line = row(page, key + "Row", y);
    kit.text(line, "Label", {0, 0.5f}, {330, 0}, {620, 120}, key, Color::white()).alignment =
        engine::TextAlignment::MiddleLeft;
    // The handler outlives `kit`, which is a local of buildMenuCanvas, so it captures the pointer
    // to the component and never the kit.
    UIButtonFunctions* buttons = &kit.buttons;
    return settingSwitch(kit, line, switchName, [buttons, flip] { (buttons->*flip)(); });
}

// Fills the advanced page: the two pause switches, the countdown length, and the buttons for the
// policy, support mail and data deletion. The upper rows are placed from the page's top edge and
// the three buttons from its bottom edge, so a change in the page's height moves the two groups
// apart or together.
void buildAdvanced(const MenuKit& kit, SceneObject& page, const ParentMenus& parent) {
    UIButtonFunctions& buttons = kit.buttons;
    engine::Label& onScanLoss =
        kit.text(page, "OnScanLoss", {0.5f, 1}, {0, -55}, {860, 110}, "OnScanLoss", Color::white());
    onScanLoss.alignment = engine::TextAlignment::MiddleLeft;

    buttons.pausePageSwitch =
        &switchRow(kit, page, "PausePage", "PausePageSwitch", -175, &UIButtonFunctions::SetPausePageSwitch);
    buttons.pauseGamesSwitch =
        &switchRow(kit, page, "GamesOnly", "PauseGamesSwitch", -295, &UIButtonFunctions::SetPauseGamesSwitch);

    SceneObject& secondsRow = row(page, "PauseForRow", -415);
    engine::Label& pauseFor =
        kit.text(secondsRow, "PauseFor", {0, 0.5f}, {230, 0}, {440, 120}, "PauseFor", Color::white());
    pauseFor.alignment = engine::TextAlignment::MiddleLeft;
    auto& seconds = uiChild(secondsRow, "SecondsDisplay", {0.5f, 0.5f}, {10, 0}, {260, 120});
    // With the pivot on the left edge, the display keeps its left side in place when its width
    // changes.
    seconds.pivot = {0, 0.5f};
    buttons.secondsDisplayText = &addLabel(seconds.object(), "", 60, Color::white());
    buttons.secondsSlider = &slider(kit, page, "Seconds", -525, kFewestHalfSeconds, kMostHalfSeconds);
    // Set before the listener is added, as any rounding of the value should not count as a change
    // made by the user.
    buttons.secondsSlider->setWholeNumbers(true);
    buttons.secondsSlider->onValueChanged.add([&buttons](float) { buttons.SetPagePauseTime(); });

    auto& loader = page.addComponent<UISettingsLoadAdvanced>();
    loader.uIButtonController = &buttons;
    loader.secondsDisplay = &seconds;
    // The loader and the button functions point at each other, so either side can start an update
    // of the page.
    buttons.uIAdvancedSettingsLoader = &loader;

    // The button is made without an action because opensLink adds it: the question about leaving
    // the app comes first, then the parental gate. The lambda only chooses the address.
    parent.opensLink(kit.button(page, "PolicyButton", {0.5f, 0}, {0, 390}, {560, 110}, "PolicyButton",
                                MenuColor::Blue, nullptr),
                     [](UIButtonFunctions& b) { b.SetURLToVisit(AppLinks::kPrivacyPolicy); });
    parent.opensMail(kit.button(page, "SupportButton", {0.5f, 0}, {0, 250}, {560, 110}, "SupportButton",
                                MenuColor::Green, nullptr));
    // The window's pointer is copied out because `parent` is a local of buildMenuCanvas and is
    // gone by the time of a click.
    SceneObject* deleteData = parent.deleteData;
    kit.button(page, "DeleteDataButton", {0.5f, 0}, {0, 110}, {560, 110}, "DeleteDataButton", MenuColor::Red,
               [&buttons, deleteData] { buttons.OpenMenu(*deleteData); });
}

// Builds the window with one flag button per language and the marker on the chosen one. Needs
// `buttons.languageButtonImage` to be set, which buildBasic does; it is dereferenced here without
// a check.
SceneObject& buildLanguageMenu(const MenuKit& kit) {
    MenuWindow window = kit.window("LanguageMenu", {980, 1200}, MenuColor::DarkGreen, "LanguageTitle");
    SceneObject& grid = uiChild(window.panel, "Languages", {0.5f, 0.5f}, {0, -80}, {900, 860}).object();
    UIButtonFunctions& buttons = kit.buttons;
    engine::Image& languageButtonImage = *buttons.languageButtonImage;
    // The marker of the chosen language, moved onto the button chosen: at its flag's top right
    // corner, clear of the language's name.
    SceneObject& marker = uiChild(window.panel, "SelectedMarker", {0.5f, 0.5f}, {88, 88}, {64, 64}).object();
    engine::Image& tick = addImage(marker, Color::fromBytes(253, 203, 110));
    tick.sprite = kit.pictures.switchKnob;
    tick.raycastTarget = false;
    auto& indicator = marker.addComponent<SetLanguageIndicatorParent>();
    indicator.settingsLanguageButtonImage = &languageButtonImage;
    indicator.languageButtonsParent = &grid;
    SceneObject* root = &window.root;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // Three to a row, from the top left. Index 4 gives column 1 and row 1, so x = 0 and y =
        // 10; index 6 starts the third row at x = -300 and y = -280. The division i / 3 is done on
        // integers, before the cast, which is what keeps a row level.
        const float x = -300.0f + 300.0f * float(i % 3);
        const float y = 300.0f - 290.0f * float(i / 3);
        SceneObject& choice = uiChild(grid, kLanguages[i], {0.5f, 0.5f}, {x, y}, {200, 200}).object();
        engine::Image& flag = addImage(choice, Color::white());
        flag.sprite = kit.pictures.languageFlags[i];
        addLabel(uiChild(choice, "Name", {0.5f, 0}, {0, -40}, {280, 60}).object(), kLanguages[i], 40);
        auto& button = choice.addComponent<engine::Button>();
        kit.clicks(button);
        // Name and sprite are copied into the handler: the name is a local of this loop, and the
        // kit's pictures do not outlive the building of the menus.
        const std::string language = kLanguages[i];
        engine::Image* languageImage = &languageButtonImage;
        MenuPictures::SpriteRef sprite = kit.pictures.languageFlags[i];
        // The language is set before the visible texts are reset, and the window closes last,
        // after the settings button's flag and the marker have been brought in line with the
        // choice.
        button.onClick.add([&buttons, &indicator, &choice, root, language, languageImage, sprite] {
            buttons.SetAppLanguage(language);
            languageImage->sprite = sprite;
            indicator.SetIndicatorParent(choice);
            buttons.ResetVisibleText();
            buttons.CloseMenu(*root);
        });
    }
    return window.root;
}

}  // namespace

// Returns the settings window's root for the main menu to open. The language window is not
// returned, as only the button on the basic page leads to it.
SceneObject& buildSettingsMenus(const MenuKit& kit, const ParentMenus& parent, SceneObject& credits) {
    MenuWindow window =
        kit.window("SettingsMenu", {1000, MenuKit::kTallestPanel}, MenuColor::PaleBlue, "Settings");
    SceneObject& behind = uiChild(window.panel, "TabsBehind", {0.5f, 1}, {0, -240}, {900, 120}).object();
    fadeTabsBehind(behind);
    // Has the same place and size as TabsBehind, so a tab keeps its position when it moves from
    // one strip to the other. Being made later, it is drawn over the tabs behind.
    SceneObject& front = uiChild(window.panel, "TabInFront", {0.5f, 1}, {0, -240}, {900, 120}).object();
    SceneObject& basic = uiChild(window.panel, "Basic", {0.5f, 0.5f}, {0, -170}, {940, 1100}).object();
    SceneObject& advanced = uiChild(window.panel, "Advanced", {0.5f, 0.5f}, {0, -170}, {940, 1100}).object();

    // The tabs are 400 wide and centred at -220 and 220, so they span -420 to -20 and 20 to 420: a
    // gap of 40 between them, inside the strip's 900.
    const struct {
        const char* name;
        const char* key;
        SceneObject* content;
        float x;
    } tabs[] = {{"BasicTab", "Basic", &basic, -220}, {"AdvancedTab", "Advanced", &advanced, 220}};
    std::array<UITabSwitchScript*, 2> scripts{};
    for (std::size_t i = 0; i < 2; ++i) {
        // Made without an action, as the script that handles the click sits on the button's own
        // object and can only be added afterwards.
        engine::Button& tab = kit.button(behind, tabs[i].name, {0.5f, 0.5f}, {tabs[i].x, 0}, {400, 110},
                                         tabs[i].key, MenuColor::Blue, nullptr);
        auto& script = tab.object().addComponent<UITabSwitchScript>();
        script.tabInFrontParent = &front;
        script.tabsBehindParent = &behind;
        script.tabContent = tabs[i].content;
        tab.onClick.add([&script] { script.SwitchTabs(); });
        scripts[i] = &script;
    }
    // Each tab has to know the other one, so the links are made once both scripts exist.
    scripts[0]->otherTabs.emplace_back(&scripts[1]->object());
    scripts[1]->otherTabs.emplace_back(&scripts[0]->object());
    // The basic tab starts in front.
    scripts[0]->object().setParent(&front, false);
    // The tab in front cannot be tapped, since its page is already showing.
    scripts[0]->object().getComponent<engine::Button>()->interactable = false;
    advanced.setActive(false);

    // Stays null while buildBasic hands it to the language button's click handler, and gets the
    // language window's address once that window is built. The order of the calls below matters:
    // buildBasic stores the flag image that buildLanguageMenu then uses.
    auto languageMenu = std::make_shared<SceneObject*>(nullptr);
    buildBasic(kit, basic, languageMenu, credits);
    buildAdvanced(kit, advanced, parent);
    *languageMenu = &buildLanguageMenu(kit);
    return window.root;
}

}  // namespace content
