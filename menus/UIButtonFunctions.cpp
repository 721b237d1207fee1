/*
 * Carries out what the menu controls ask for, largely by changing state that lives elsewhere:
 * SettingsManager's static settings, the achievement data, the audio mixer and the parental gate's
 * static choice. The slider and switch handlers change the settings in memory without saving them,
 * while the trophy tier and the book answer are saved at once. Links and mail go out through the
 * Platform, with URLToVisit holding the chosen page until the gate reads it. DeleteAllData removes
 * files first and sets up fresh state afterwards, so its order matters.
 */
#include "menus/UIButtonFunctions.h"

#include "app/SettingsFile.h"
#include "app/SettingsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/FileAccess.h"
#include "engine/io/KeptCopies.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "localization/LanguageHub.h"
#include "localization/LocalNumberFormat.h"
#include "localization/TranslatorScript.h"
#include "menus/ParentalGateScript.h"
#include "menus/UISettingsLoadAdvanced.h"
#include "progress/AchievementsManager.h"

// Each name is appended straight to the data folder's path, so it needs its leading "/" and must
// pass isPlainDataFileName, or DeleteSpecificData refuses it.
const std::vector<std::string> UIButtonFunctions::kDeletedFiles = {
    "/stickerSaveData.json", "/matchItSaveData.json",        "/ranchSaveData.json",
    "/pieSaveData.json",     "/pumpkinZombiesSaveData.json", "/achievements.json"};

namespace {

// A plain file name with its leading "/": nothing that could lead out of the data folder.
bool isPlainDataFileName(const std::string& name) {
    // "/pieSaveData.json" passes; "/" is too short, and "/a/b" and "/../a" fail on their second
    // slash. "/." and "/.." have no second slash, so they are ruled out by name.
    return name.size() > 1 && name[0] == '/' && name.find('/', 1) == std::string::npos &&
           name.find('\\') == std::string::npos && name != "/." && name != "/..";
}

}  // namespace

void UIButtonFunctions::ShowSwitchOn(engine::SceneObject* switchObject, bool on) {
    if (!switchObject) return;
    if (auto* animator = switchObject->getComponent<engine::Animator>())
        animator->setBool(kSwitchOnParameter, on);
}

void UIButtonFunctions::SetSwitchInteractable(engine::SceneObject* switchObject, bool interactable) {
    if (!switchObject) return;
    if (auto* button = switchObject->getComponent<engine::Button>()) button->interactable = interactable;
}

void UIButtonFunctions::onWake() {
    uIAudioPlayer.reset(getComponent<engine::AudioSource>());
    // Menu clicks must be heard while a lost page holds the app paused.
    if (uIAudioPlayer) uIAudioPlayer->ignoreListenerPause = true;
}

void UIButtonFunctions::onStart() {
    // Reads the settings in memory, so they must be loaded before this runs.
    if (!SettingsManager::appSettings.hasBook && doYouHaveACopyMenu) OpenMenu(*doYouHaveACopyMenu);
}

void UIButtonFunctions::OpenMenu(engine::SceneObject& menu) {
    menu.setActive(true);
}

void UIButtonFunctions::CloseMenu(engine::SceneObject& menu) {
    menu.setActive(false);
}

void UIButtonFunctions::ToggleOpenCloseMenu(engine::SceneObject& menu) {
    menu.setActive(!menu.activeSelf());
}

void UIButtonFunctions::OpenMessageWindow(const std::string& plaintextKey) {
    // The key is set before the window is shown, so anything that runs on activation already finds
    // the new one. Without a translator the window still opens.
    if (messageWindowTranslator) messageWindowTranslator->plaintextKey = plaintextKey;
    if (messageWindow) OpenMenu(*messageWindow);
}

void UIButtonFunctions::ClearHasBookFlag() {
    // True is the value that keeps onStart from asking again; saving at once makes the answer
    // outlast this run.
    SettingsManager::appSettings.hasBook = true;
    SettingsManager::Save();
}

void UIButtonFunctions::PlaySound(int soundIndex) {
    if (!uIAudioPlayer) return;
    // Valid indices run from 0 to one below the list's size: with two sounds, kGateFailedSound (2)
    // is logged and nothing plays.
    if (soundIndex < 0 || soundIndex >= static_cast<int>(uISounds.size())) {
        log().warning("No menu sound " + std::to_string(soundIndex));
        return;
    }
    uIAudioPlayer->clip = uISounds[static_cast<std::size_t>(soundIndex)];
    uIAudioPlayer->play();
}

void UIButtonFunctions::SetVolume(engine::Slider* slider, float& stored, const char* mixerParameter) {
    if (!slider) return;
    // The slider's bottom end means silence, whatever level it stands for.
    const float level = slider->value() > slider->minValue() ? slider->value() : SettingsManager::kSilence;
    // `stored` refers to a field of appSettings, so this changes the settings themselves, even
    // when there is no mixer to set.
    stored = level;
    if (appAudioMixer) appAudioMixer->setFloat(mixerParameter, level);
}

void UIButtonFunctions::SetSoundVolume() {
    SetVolume(soundVolumeSlider.get(), SettingsManager::appSettings.soundVolume,
              SettingsManager::kSoundVolumeParameter);
}

void UIButtonFunctions::SetMusicVolume() {
    SetVolume(musicVolumeSlider.get(), SettingsManager::appSettings.musicVolume,
              SettingsManager::kMusicVolumeParameter);
}

void UIButtonFunctions::SetPausePageSwitch() {
    Settings& settings = SettingsManager::appSettings;
    // The setting is flipped first and the switch then drawn from it, so the stored value leads
    // and the picture follows.
    settings.pausePageAlways = !settings.pausePageAlways;
    ShowSwitchOn(pausePageSwitch.get(), settings.pausePageAlways);
    // "Games only" means nothing while every page pauses; its own value is kept for later.
    SetSwitchInteractable(pauseGamesSwitch.get(), !settings.pausePageAlways);
}

void UIButtonFunctions::SetPauseGamesSwitch() {
    Settings& settings = SettingsManager::appSettings;
    settings.pauseGamesOnly = !settings.pauseGamesOnly;
    ShowSwitchOn(pauseGamesSwitch.get(), settings.pauseGamesOnly);
}

void UIButtonFunctions::SetPagePauseTime() {
    if (!secondsSlider) return;
    // The slider counts half seconds: 7 is stored as 3.5.
    SettingsManager::appSettings.pauseTime = secondsSlider->value() * 0.5f;
    if (secondsDisplayText)
        secondsDisplayText->text =
            LocalNumberFormat::toText(SettingsManager::appSettings.pauseTime, SettingsManager::appSettings.language) + "s";
}

void UIButtonFunctions::SetAppLanguage(const std::string& newLanguage) {
    // Sets both the stored language and the one LanguageHub holds. Retranslating is left to
    // ResetVisibleText, which has to run afterwards to use the new language.
    SettingsManager::appSettings.language = newLanguage;
    LanguageHub::appLanguage = newLanguage;
}

void UIButtonFunctions::ResetVisibleText() {
    for (TranslatorScript* translator : engine().findObjectsOfType<TranslatorScript>())
        translator->Translate();
}

void UIButtonFunctions::SetTrophyTier(int tier) {
    if (tier < 0 || tier > 2) {
        log().warning("No trophy tier " + std::to_string(tier));
        return;
    }
    AchievementsManager::achievementSaveData.currentTrophyTier = tier;
    AchievementsManager::Save();
}

void UIButtonFunctions::SetParentalGateNavigationType(bool isWeb) {
    // The gate reads this when an answer passes, so it must be set before then; the value stays
    // for later gates until set again.
    ParentalGateScript::isWeb = isWeb;
}

void UIButtonFunctions::SetURLToVisit(const std::string& newURL) {
    URLToVisit = newURL;
}

void UIButtonFunctions::SetB1AppStoreURL() {
    URLToVisit = AppLinks::kFirstBookApp;
}

void UIButtonFunctions::SetB3AppStoreURL() {
    URLToVisit = AppLinks::kThirdBookApp;
}

void UIButtonFunctions::OpenURLToVisit() {
    engine().system<engine::Platform>().openURL(URLToVisit);
}

std::string UIButtonFunctions::SupportMailBody(const std::string& model, const std::string& system) {
    const std::string rule = "__________";
    return "Please provide your feedback here:\n\n\n\n" + rule + "\n\nModel: " + model + "\n\nOS: " + system +
           "\n\n" + rule;
}

void UIButtonFunctions::OpenSupportEmail() {
    engine::Platform& platform = engine().system<engine::Platform>();
    // Subject and body are escaped one by one while the "?" and "&" between them stay raw; an
    // unescaped "&" in a model name would cut the body short.
    platform.openURL("mailto:" + supportAddress + "?subject=" + EscapeURLString(kMailSubject) + "&body=" +
                     EscapeURLString(SupportMailBody(platform.deviceModel(), platform.operatingSystem())));
}

std::string UIButtonFunctions::EscapeURLString(const std::string& URL) {
    return engine::Platform::escapeURL(URL);
}

void UIButtonFunctions::DeleteSpecificData(const std::string& dataFilePath) {
    if (!isPlainDataFileName(dataFilePath)) {
        log().warning("Not deleting \"" + dataFilePath + "\": only files of the data folder are deleted");
        return;
    }
    const std::string path = engine().persistentDataPath() + dataFilePath;
    // A file that is not there is no failure; only a failed removal is logged.
    if (engine::FileAccess::exists(path) && !engine::FileAccess::remove(path))
        log().warning("Could not delete " + path);
}

void UIButtonFunctions::DeleteKeptCopies(const std::string& dataFilePath) {
    const std::string path = engine().persistentDataPath() + dataFilePath;
    if (!engine::KeptCopies::removeAll(path)) log().warning("Could not delete every kept copy of " + path);
}

void UIButtonFunctions::DeleteAllData() {
    for (const std::string& file : kDeletedFiles) {
        DeleteSpecificData(file);
        // Kept copies go even when the file itself is missing or could not be removed.
        DeleteKeptCopies(file);
    }
    DeleteKeptCopies(std::string("/") + SettingsFile::kFileName);

    if (achievementsManager) {
        // Comes after the deletions, which would otherwise remove any save file it writes.
        achievementsManager->InitializeGameSaveFiles();
    } else {
        for (const char* warning :
             {"No Sticker save source found", "No Divaz-Iz save source found", "No Ranch save source found",
              "No Pie save source found", "No Zombie save source found"})
            log().warning(warning);
    }
    SetAchievementFileAfresh();

    // Nothing is new once the finds are gone.
    for (const engine::Ref<engine::SceneObject>& marker : newItemMarkers)
        if (marker) marker->setActive(false);

    // The reset comes before the panel's refresh, so that the panel shows the new values and not
    // the old ones.
    SettingsManager::ResetSettings();
    if (uIAdvancedSettingsLoader) uIAdvancedSettingsLoader->SetSettingsState();
}

void UIButtonFunctions::SetAchievementFileAfresh() {
    if (AchievementsManager::saveDataLocation.empty()) {
        log().warning("No Achievements save source found");
        return;
    }
    AchievementsManager::saveDataLocation = engine().persistentDataPath() + AchievementsManager::kFileName;
    // Load comes before Save: progress from before the deletion may still be in memory, and saving
    // first could write it back into the new file.
    AchievementsManager::Load();
    AchievementsManager::Save();
}
