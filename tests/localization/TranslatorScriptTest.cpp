/*
 * Checks how a translator component fills the label on its own object from the table of the
 * current language. The fixture stores a language setting, starts the hub, then builds labels
 * whose translators fill them on waking. Tests change the language or the key afterwards and see
 * whether the label follows at once, at the next Translate or when it is enabled again. The
 * settings and the hub's language are static, so each test sets the language it needs before the
 * hub starts.
 */
#include "localization/TranslatorScript.h"

#include <gtest/gtest.h>

#include "app/SettingsManager.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text3D.h"
#include "localization/LanguageHub.h"

namespace {

using engine::TextAlignment;
using Kind = TranslatorScript::TextKind;

// A started language hub and a way to make labels with translators on them.
class TranslatorScriptTest : public ::testing::Test {
protected:
    void startHub(const std::string& language) {
        // The setting has to be in place before the hub exists, because the hub takes its language
        // from it. The single frame afterwards lets the hub finish starting, so labels made later
        // are translated as soon as they wake.
        SettingsManager::appSettings.language = language;
        scene.createObject("LanguageHub").addComponent<LanguageHub>();
        player.step();
    }

    // Built inactive so the fields are set before the translator wakes, as a scene would have them.
    template <class LabelType>
    LabelType& makeLabel(const std::string& key, Kind kind, bool testPhrase = false, bool activate = true) {
        engine::SceneObject& object = scene.createObject("Label");
        object.setActive(false);
        auto& label = object.addComponent<LabelType>("before");
        // BottomCenter marks the label's own alignment. A test that still finds it afterwards
        // knows the translation left the alignment alone.
        label.alignment = TextAlignment::BottomCenter;
        auto& translator = object.addComponent<TranslatorScript>();
        translator.textMeshType = kind;
        translator.plaintextKey = key;
        translator.displayTestPhrase = testPhrase;
        if (activate) object.setActive(true);
        return label;
    }
    engine::Label& uiLabel(const std::string& key, bool testPhrase = false) {
        // The kind must fit the component type: UI goes with Label, and Mesh goes with Text3D.
        return makeLabel<engine::Label>(key, Kind::UI, testPhrase);
    }
    static TranslatorScript& translatorOf(const engine::Component& label) {
        return *label.getComponent<TranslatorScript>();
    }

    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene("Main");
};

void expectEntry(const engine::TextFields& label, const std::string& language, const std::string& key) {
    // The language and the key must both exist: `at` throws for an unknown language, and the found
    // entry is dereferenced without a check. Alignment is not compared here because an entry may
    // have none.
    const TextFormatInfo& entry = *LanguageHub::languages.at(language)->find(key);
    EXPECT_EQ(label.text, entry.outputText);
    EXPECT_FLOAT_EQ(label.fontSize, entry.fontSize);
    EXPECT_FLOAT_EQ(label.lineSpacing, entry.lineSpacing);
}

TEST_F(TranslatorScriptTest, ShowsTheCurrentLanguageAndFollowsALanguageChangeAtTheNextTranslate) {
    startHub("French");
    engine::Label& label = uiLabel("PageLost");
    expectEntry(label, "French", "PageLost");
    EXPECT_EQ(label.text, "Page perdue");

    // Assigning the language only changes the static value. The label keeps its French text until
    // its translator runs again.
    LanguageHub::appLanguage = "Chinese";
    EXPECT_EQ(label.text, "Page perdue");
    translatorOf(label).Translate();
    EXPECT_EQ(label.text, "页面丢失");
    EXPECT_FLOAT_EQ(label.fontSize, 80);
}

TEST_F(TranslatorScriptTest, DrivesA3DTextWhenItsKindIsMesh) {
    startHub("Spanish");
    engine::Text3D& text = makeLabel<engine::Text3D>("SoundDesignMesh", Kind::Mesh);
    expectEntry(text, "Spanish", "SoundDesignMesh");
    EXPECT_EQ(text.text, "Diseño de sonido");
}

TEST_F(TranslatorScriptTest, AMissingKeyShowsErrorAtSize40EvenInTestMode) {
    startHub("English");
    // Both modes give the same result, so the test phrase cannot hide a missing key.
    for (bool testPhrase : {false, true}) {
        engine::Label& label = uiLabel("NoSuchKey", testPhrase);
        EXPECT_EQ(label.text, "Error");
        EXPECT_FLOAT_EQ(label.fontSize, 40);
        EXPECT_FLOAT_EQ(label.lineSpacing, 0);
        EXPECT_EQ(label.alignment, TextAlignment::BottomCenter);
    }
}

TEST_F(TranslatorScriptTest, TestModeShowsTheTestPhraseAfterApplyingTheAlignment) {
    startHub("English");
    for (const auto& [language, side] : {std::pair{"English", TextAlignment::MiddleLeft},
                                         std::pair{"Arabic", TextAlignment::MiddleRight}}) {
        SCOPED_TRACE(language);
        // The hub started in English, but changing the static value before each label is made is
        // enough, since the translator reads it when it wakes.
        LanguageHub::appLanguage = language;
        engine::Label& label = uiLabel("OnScanLoss", true);
        EXPECT_EQ(label.text, "Testing");
        EXPECT_FLOAT_EQ(label.fontSize, 40);
        EXPECT_FLOAT_EQ(label.lineSpacing, 0);
        EXPECT_EQ(label.alignment, side);
    }
}

TEST_F(TranslatorScriptTest, AKeyWithoutAlignmentKeepsTheLabelsOwn) {
    startHub("Arabic");
    engine::Label& label = uiLabel("PointCamera");
    expectEntry(label, "Arabic", "PointCamera");
    EXPECT_EQ(label.alignment, TextAlignment::BottomCenter);
}

TEST_F(TranslatorScriptTest, NoTableOrNoKeyLeavesTheLabelAsItWas) {
    startHub("Klingon");
    engine::Label& unknownLanguage = uiLabel("PageLost");
    EXPECT_EQ(unknownLanguage.text, "before");
    // Switching to a language that has a table leaves the empty key as the only reason for the
    // second label to stay untouched. An empty key differs from an unknown one, which shows
    // "Error".
    LanguageHub::appLanguage = "English";
    engine::Label& noKey = uiLabel("");
    EXPECT_EQ(noKey.text, "before");
    // The helper sets no font size, so 36 is the size the label was created with.
    EXPECT_FLOAT_EQ(noKey.fontSize, 36);
}

TEST_F(TranslatorScriptTest, ChangePlaintextKeyActsOnlyAtTheNextTranslateOrEnable) {
    startHub("English");
    engine::Label& label = uiLabel("NewHighScore");
    TranslatorScript& translator = translatorOf(label);
    translator.ChangePlaintextKey("GameOver");
    // Three idle frames show that the translator does not poll its key.
    player.step(3);
    EXPECT_EQ(label.text, "New High Score!");
    translator.Translate();
    EXPECT_EQ(label.text, "Game Over");

    translator.ChangePlaintextKey("Congratulations");
    // Switching the object off and on runs the translator's enable path, which picks up the new
    // key without a call to Translate.
    label.object().setActive(false);
    label.object().setActive(true);
    EXPECT_EQ(label.text, "Congratulations!");
}

TEST_F(TranslatorScriptTest, AWaitingTranslatorFillsItsLabelOneFrameAfterInitialisation) {
    SettingsManager::appSettings.language = "Dutch";
    // the main scene wakes the hub and the label's translator together, then starts them
    player.engine().scenes().registerScene(1, "Main", [](engine::Scene& main) {
        main.createObject("LanguageHub").addComponent<LanguageHub>();
        // built before the scene activates, so the key is in place when the translator wakes
        engine::SceneObject& object = main.createObject("Hint");
        object.addComponent<engine::Label>("before");
        object.addComponent<TranslatorScript>().plaintextKey = "Hint";
    });
    player.engine().scenes().loadAsync(1);
    // The load takes several frames at most, and the limit of 20 turns a load that never finishes
    // into a failed assertion instead of an endless loop. The loop stops in the very frame the hub
    // becomes ready, which the next check depends on.
    for (int frame = 0; frame < 20 && !LanguageHub::isInitialized; ++frame) player.step();
    ASSERT_TRUE(LanguageHub::isInitialized);
    engine::Label& label = *player.engine().scenes().sceneByBuildIndex(1)->findRoot("Hint")->getComponent<engine::Label>();
    EXPECT_EQ(label.text, "before");

    player.step();
    expectEntry(label, "Dutch", "Hint");
    EXPECT_EQ(label.text, "        Tip:");
}

TEST_F(TranslatorScriptTest, AWaitingTranslatorGivesUpWhenItsLabelIsHiddenAndTranslatesWhenShownAgain) {
    SettingsManager::appSettings.language = "Portuguese";
    // No hub has been started yet, so this translator is left waiting, and hiding its object ends
    // that wait.
    engine::Label& label = uiLabel("PageLost");
    label.object().setActive(false);
    startHub("Portuguese");
    // A translator still waiting would fill its label one frame after the hub is ready, so two
    // frames are enough to show that this one gave up.
    player.step(2);
    EXPECT_EQ(label.text, "before");
    label.object().setActive(true);
    EXPECT_EQ(label.text, "Página perdida");
}

}  // namespace
