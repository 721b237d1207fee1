/*
 * Checks what the menus show and how they react: recoloured pictures, tabs, a dropdown, closing on
 * outside touches, making room for the keyboard and the wrong-book warning. Tests build their
 * objects under a shared canvas or hidden in the scene, set the references and only then activate
 * them. Recolouring, tabs and the warning take effect within the call itself, while touch and
 * keyboard behaviour needs player.step() before it can be seen.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "menus/BookCoverWarningScript.h"
#include "menus/ClickOffMenuClose.h"
#include "menus/DropdownMenuScript.h"
#include "menus/MenuColorChangeScript.h"
#include "menus/MenuColorsObject.h"
#include "menus/UIAdjustWindowForKeyboard.h"
#include "menus/UITabSwitchScript.h"
#include "tests/menus/MenusFixture.h"

namespace {

using engine::Color;
using Blend = MenuColorChangeScript::ColorToBlend;

class MenuPresentationTest : public MenusFixture {
protected:
    MenuPresentationTest() {
        menus.setActive(true);
        canvasObject.addComponent<engine::Canvas>();
        auto& area = canvasObject.addComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the canvas over the whole screen,
        // so child positions can be worked out in screen terms.
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
        area.sizeDelta = {0, 0};
    }

    // Leaves the anchors at their defaults, so a position counts from the parent's centre: {0, 0}
    // with a width of 400 spans 540 ± 200 on a screen 1080 wide.
    engine::RectTransform& uiElement(engine::SceneObject& parent, const std::string& name,
                                     engine::Vec2 position, engine::Vec2 size) {
        auto& rect = parent.createChild(name).addComponent<engine::RectTransform>();
        rect.sizeDelta = size;
        rect.setAnchoredPosition(position);
        return rect;
    }

    // Initialised before the constructor's body runs, which is why the body can already add
    // components to it.
    engine::SceneObject& canvasObject = scene.createObject("Canvas");
};

// Textures hold 8-bit channels, so a colour may be off by one step of 1/255 after being stored and
// read back.
void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1.0f / 255);
    EXPECT_NEAR(actual.g, expected.g, 1.0f / 255);
    EXPECT_NEAR(actual.b, expected.b, 1.0f / 255);
    EXPECT_NEAR(actual.a, expected.a, 1.0f / 255);
}

TEST(MenuColorOverlay, DarkensMultipliesLightensScreensAndMidGreyGivesTheColour) {
    // Below one half the result is 2 × pixel × colour: 2 × 0.25 × 0.8 = 0.4. Above it the result
    // is 1 − 2 × (1 − pixel) × (1 − colour): 1 − 2 × 0.25 × 0.2 = 0.9. At one half both give the
    // colour itself, and pure black and white stay as they are.
    const struct {
        float pixel, color, expected;
    } cases[] = {{0.25f, 0.8f, 0.4f}, {0.75f, 0.8f, 0.9f}, {0.5f, 0.3f, 0.3f},
                 {0.5f, 0.8f, 0.8f},  {0, 0.6f, 0},        {1, 0.6f, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(MenuColorChangeScript::Overlay(c.pixel, c.color), c.expected, 1e-6f)
            << c.pixel << " " << c.color;
}

TEST_F(MenuPresentationTest, RecoloursVisiblePixelsIntoATextureOfItsOwnMadeAnewOnEachEnabling) {
    // Registered before the picture is activated, because that is when the recolouring happens.
    player.engine().system<engine::Resources>().add(MenuColorsObject::kResourceName,
                                                    std::make_shared<MenuColorsObject>());
    auto source = engine::Texture::create(2, 1);
    // 128 / 255 is about 0.502, close enough to mid-grey that the result is the blend colour
    // within one step. The second pixel has alpha 0 and must keep its hidden colour.
    source->setPixels32({{128, 128, 128, 200}, {90, 10, 250, 0}});
    engine::SceneObject& picture = hiddenObject("Picture");
    auto& image = picture.addComponent<engine::Image>();
    auto& recolour = picture.addComponent<MenuColorChangeScript>();
    recolour.spriteTexture = source;
    recolour.color = Blend::PaleBlue;
    picture.setActive(true);

    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite, recolour.newSprite);
    EXPECT_EQ(image.sprite->texture, recolour.newTexture);
    EXPECT_NE(recolour.newTexture, source);
    EXPECT_FLOAT_EQ(image.sprite->rect.width, 2);
    EXPECT_FLOAT_EQ(image.sprite->pixelsPerUnit, 100);
    expectColor(recolour.newTexture->getPixel(0, 0), {0.6f, 0.6f, 0.8f, 200.0f / 255});
    expectColor(recolour.newTexture->getPixel(1, 0),
                source->getPixel(1, 0));  // fully transparent: left alone
    expectColor(source->getPixel(0, 0), Color::fromBytes(128, 128, 128, 200));

    // A weak pointer does not keep the texture alive, so expired() proves that nothing, the
    // image's sprite included, still holds it after disabling.
    const std::weak_ptr<engine::Texture> first = recolour.newTexture;
    picture.setActive(false);
    EXPECT_FALSE(recolour.newTexture);
    EXPECT_FALSE(recolour.newSprite);
    EXPECT_TRUE(first.expired());
    // Changed while the picture is off; the new texture has to start from the source again and not
    // from the pale blue result.
    recolour.color = Blend::Red;
    picture.setActive(true);
    expectColor(recolour.newTexture->getPixel(0, 0), {0.8f, 0, 0, 200.0f / 255});
}

TEST_F(MenuPresentationTest, TabsBringTheirOwnTabInFrontAndShowOnlyTheirPage) {
    engine::SceneObject& front = canvasObject.createChild("TabsInFront");
    engine::SceneObject& behind = canvasObject.createChild("TabsBehind");
    std::vector<UITabSwitchScript*> tabs;
    std::vector<engine::SceneObject*> pages;
    for (const char* name : {"Trophies", "Stickers", "HighScores"}) {
        engine::SceneObject& tab = behind.createChild(name);
        tab.addComponent<engine::Button>();
        auto& script = tab.addComponent<UITabSwitchScript>();
        script.tabInFrontParent = &front;
        script.tabsBehindParent = &behind;
        pages.push_back(&canvasObject.createChild(std::string(name) + "Page"));
        script.tabContent = pages.back();
        tabs.push_back(&script);
    }
    // A second pass, because a tab can only list the others once all three exist. Each ends up
    // with two.
    for (UITabSwitchScript* tab : tabs)
        for (UITabSwitchScript* other : tabs)
            if (other != tab) tab->otherTabs.emplace_back(&other->object());

    // Middle, first, last: each choice after the first has to undo the one before it. The chosen
    // tab's button is disabled, while the others must become pressable again.
    for (std::size_t chosen : {1u, 0u, 2u}) {
        tabs[chosen]->SwitchTabs();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const bool isChosen = i == chosen;
            EXPECT_EQ(tabs[i]->object().parent(), isChosen ? &front : &behind) << chosen << " " << i;
            EXPECT_EQ(tabs[i]->getComponent<engine::Button>()->interactable, !isChosen) << chosen << " " << i;
            EXPECT_EQ(pages[i]->activeSelf(), isChosen) << chosen << " " << i;
        }
    }
}

TEST_F(MenuPresentationTest, DropDownPartsFollowItsOpenFlag) {
    engine::SceneObject& dropdown = hiddenObject("Dropdown");
    auto& script = dropdown.addComponent<DropdownMenuScript>();
    std::vector<engine::Animator*> parts;
    for (const char* name : {"Reset", "Yes"}) {
        // One state and no transitions are enough, because the test reads the parameter and not
        // the state.
        engine::AnimatorController controller;
        controller.parameters.push_back(
            {DropdownMenuScript::kOpenParameter, engine::AnimatorParameterType::Bool});
        controller.states.push_back({"Closed"});
        parts.push_back(&dropdown.createChild(name).addComponent<engine::Animator>());
        parts.back()->setController(controller);
        script.menuElements.emplace_back(parts.back());
    }
    dropdown.setActive(true);
    player.step();
    // The cached hash has to belong to the same name by which the loop below reads the parameter.
    EXPECT_EQ(script.animatorBoolHash, engine::Animator::stringToHash("isMenuOpen"));
    // The menu starts closed, so three toggles give open, closed, open.
    for (const bool open : {true, false, true}) {
        script.ToggleResetStickersMenu();
        EXPECT_EQ(script.isMenuOpen, open);
        for (const engine::Animator* part : parts) EXPECT_EQ(part->getBool("isMenuOpen"), open);
    }
}

TEST_F(MenuPresentationTest, AMenuClosesOnlyWhenNoTouchEndsInsideItsAreas) {
    engine::SceneObject& menu = canvasObject.createChild("Menu");
    // Inactive while its areas are listed; each case below turns it on.
    menu.setActive(false);
    auto& close = menu.addComponent<ClickOffMenuClose>();
    close.buttonFunctions = &buttons;
    // The canvas matches the headless 1080 × 1920 screen, so canvas units are pixels here.
    close.areasToDetect.emplace_back(&uiElement(menu, "Window", {0, 0}, {400, 400}));  // 340..740, 760..1160
    close.areasToDetect.emplace_back(&uiElement(menu, "Tab", {0, 400}, {200, 100}));   // 440..640, 1310..1410
    engine::Input& input = player.engine().system<engine::Input>();

    // The fourth-to-last ranges matter here: {600, 1380} lies in the tab, and {540, 1300} falls in
    // the gap between the window's top at 1160 and the tab's bottom at 1310, so it closes the
    // menu.
    const struct {
        std::vector<engine::Vec2> ends;
        bool staysOpen;
    } cases[] = {
        {{{540, 960}}, true},
        {{{600, 1380}}, true},
        {{{100, 100}, {540, 960}}, true},  // one finger inside is enough, in any order
        {{{540, 960}, {100, 100}}, true},
        {{{100, 100}}, false},
        {{{540, 1300}}, false},
    };
    for (const auto& c : cases) {
        // An earlier case may have closed the menu, so each one opens it again.
        menu.setActive(true);
        for (std::size_t finger = 0; finger < c.ends.size(); ++finger)
            input.tap(c.ends[finger], int(finger) + 1);
        player.step();
        EXPECT_TRUE(menu.activeSelf());  // touches only began
        // The touches end in this frame, and only now may the menu decide, with all fingers taken
        // together.
        player.step();
        EXPECT_EQ(menu.activeSelf(), c.staysOpen) << c.ends.front().x << "," << c.ends.front().y;
    }
}

TEST_F(MenuPresentationTest, KeyboardWindowStaysCentredInTheScreenAboveTheKeyboard) {
    player.engine().system<engine::Screen>().setSize(1080, 2000);
    engine::SceneObject& window = canvasObject.createChild("Window");
    window.setActive(false);
    auto& rect = window.addComponent<engine::RectTransform>();
    rect.sizeDelta = {600, 400};
    // Placed off centre on purpose: the height of 1000 checked below has to come from the script,
    // while the sideways offset of 120 must stay.
    rect.setAnchoredPosition({120, -300});
    window.addComponent<UIAdjustWindowForKeyboard>();
    auto& field = window.createChild("Answer").addComponent<engine::InputField>();
    const engine::Vec2 screen = player.engine().system<engine::Screen>().size();
    window.setActive(true);

    player.step();
    EXPECT_FLOAT_EQ(rect.localToScreenPoint({0, 0}, screen).y, 1000);
    const float x = rect.localToScreenPoint({0, 0}, screen).x;
    // The keyboard now reports a height of 900, but no field has the focus yet.
    platform().keyboard = 900;
    player.step();
    EXPECT_FLOAT_EQ(rect.localToScreenPoint({0, 0}, screen).y,
                    1000);  // no keyboard until a field has the focus
    field.activateInputField();
    player.step();
    // The free part of the screen runs from 900 to 2000, and its middle is 900 + 1100 / 2 = 1450.
    EXPECT_FLOAT_EQ(rect.localToScreenPoint({0, 0}, screen).y, 1450);
    EXPECT_FLOAT_EQ(rect.localToScreenPoint({0, 0}, screen).x, x);
    // The reported keyboard height is still 900, so losing the focus alone has to bring the window
    // back to the middle.
    field.deactivateInputField();
    player.step();
    EXPECT_FLOAT_EQ(rect.localToScreenPoint({0, 0}, screen).y, 1000);
}

TEST_F(MenuPresentationTest, WrongBookScreenShowsWhileTheOtherBooksCoverIsInView) {
    engine::SceneObject& screen = hiddenObject("WrongBookScreen");
    engine::SceneObject& cover = hiddenObject("WrongBookCover");
    // The reference is set while the cover is inactive, because activating it shows the screen at
    // once, with no frame in between.
    cover.addComponent<BookCoverWarningScript>().wrongBookScreen = &screen;
    cover.setActive(true);
    EXPECT_TRUE(screen.activeSelf());
    cover.setActive(false);
    EXPECT_FALSE(screen.activeSelf());
}

}  // namespace
