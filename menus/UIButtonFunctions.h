#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/AppLinks.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class Image;
class Label;
class Slider;
}  // namespace engine

class AchievementsManager;
class TranslatorScript;
class UISettingsLoadAdvanced;

// The actions the menus' buttons, sliders and switches are bound to: opening and closing menus,
// the settings, the language, the hunt's tier, the links and the support mail behind the parental
// gate, the message window, the book-ownership question and the deletion of all saved data.
class UIButtonFunctions : public engine::Component {
public:
    // The menu sound of a parental gate answered wrongly.
    static constexpr int kGateFailedSound = 2;
    static constexpr const char* kMailSubject = "The Wondrous Muddle Feedback";
    static constexpr const char* kSwitchOnParameter = "On";
    // The files the data deletion removes, with their leading "/"; settings.json stays.
    static const std::vector<std::string> kDeletedFiles;

    engine::Ref<engine::SceneObject> doYouHaveACopyMenu;
    engine::Ref<UISettingsLoadAdvanced> uIAdvancedSettingsLoader;
    std::vector<std::shared_ptr<engine::AudioClip>> uISounds;
    std::shared_ptr<engine::AudioMixer> appAudioMixer;
    engine::Ref<engine::AudioSource> uIAudioPlayer;
    engine::Ref<engine::Image> languageButtonImage;
    engine::Ref<engine::Slider> soundVolumeSlider;
    engine::Ref<engine::Slider> musicVolumeSlider;
    // Each with an animator (boolean "On") and a button.
    engine::Ref<engine::SceneObject> pausePageSwitch;
    engine::Ref<engine::SceneObject> pauseGamesSwitch;
    engine::Ref<engine::Slider> secondsSlider;  // half seconds
    engine::Ref<engine::Label> secondsDisplayText;
    engine::Ref<engine::SceneObject> messageWindow;
    engine::Ref<TranslatorScript> messageWindowTranslator;
    engine::Ref<AchievementsManager> achievementsManager;
    // The new-item markers that a hunt find lights; the data deletion puts them out.
    std::vector<engine::Ref<engine::SceneObject>> newItemMarkers;
    // What the parental gate opens once passed (when it leads to the web).
    std::string URLToVisit = AppLinks::kBookStorePage;
    std::string supportAddress = AppLinks::kSupportAddress;

    void onWake() override;
    void onStart() override;

    // Menus and messages. Opening an open menu or closing a closed one changes nothing.
    void OpenMenu(engine::SceneObject& menu);
    void CloseMenu(engine::SceneObject& menu);
    void ToggleOpenCloseMenu(engine::SceneObject& menu);
    void OpenMessageWindow(const std::string& plaintextKey);
    void ClearHasBookFlag();
    void PlaySound(int soundIndex);

    // Slider and switch handlers.
    void SetSoundVolume();
    void SetMusicVolume();
    void SetPausePageSwitch();
    void SetPauseGamesSwitch();
    void SetPagePauseTime();

    void SetAppLanguage(const std::string& newLanguage);
    void ResetVisibleText();

    // The hunt's tier choice (0 bronze, 1 silver, 2 gold), stored at once.
    void SetTrophyTier(int tier);
    static void SetParentalGateNavigationType(bool isWeb);

    void SetURLToVisit(const std::string& newURL);
    void SetB1AppStoreURL();
    void SetB3AppStoreURL();
    void OpenURLToVisit();
    void OpenSupportEmail();
    // Percent-escaped for a link; a space becomes "%20", never "+".
    static std::string EscapeURLString(const std::string& URL);
    // The mail's body before escaping, with the device's model and system.
    static std::string SupportMailBody(const std::string& model, const std::string& system);

    // A pause switch's animator boolean "On", and whether its button can be pressed.
    static void ShowSwitchOn(engine::SceneObject* switchObject, bool on);
    static void SetSwitchInteractable(engine::SceneObject* switchObject, bool interactable);

    // `dataFilePath` is a file name in the data folder with its leading "/".
    void DeleteSpecificData(const std::string& dataFilePath);
    // The saved progress, and every copy the app kept of a damaged progress file (settings.json's
    // too, though the file itself stays).
    void DeleteAllData();

private:
    void SetVolume(engine::Slider* slider, float& stored, const char* mixerParameter);
    void SetAchievementFileAfresh();
    void DeleteKeptCopies(const std::string& dataFilePath);
};
