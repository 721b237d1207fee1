/*
 * Reads the page in view aloud and lights the word being spoken. onUpdate follows the shown page,
 * starts and stops readings, turns the voice's play time into a word for light, and moves the
 * music volume. reading_ is the state they share: it is set only while a line is being read, and
 * its onPaper flag decides whether the printed marks or the caption show the word.
 */
#include "readaloud/ReadAloudScript.h"

#include <algorithm>

#include "app/SettingsManager.h"
#include "app/PageInView.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/speech/Speech.h"
#include "engine/ui/Image.h"
#include "localization/LanguageHub.h"
#include "localization/StoryLines.h"
#include "readaloud/PrintedWordHighlight.h"
#include "readaloud/ReadAloudCaption.h"
#include "readaloud/SpeechVoices.h"
#include "tracking/ImageTargetBehaviour.h"

namespace {

// The line as the current language's table writes it; the built-in line where the table is not
// filled yet.
std::string writtenLine(const std::string& page) {
    // A language without a table and a table without this page's entry both fall through to the
    // built-in line. A page that has neither gives an empty string, which StartReading takes as
    // nothing to read.
    const auto table = LanguageHub::languages.find(LanguageHub::appLanguage);
    if (table != LanguageHub::languages.end() && table->second)
        if (const TextFormatInfo* entry = table->second->find(storyLineKey(page))) return entry->writtenText();
    const StoryLine* line = findStoryLine(page);
    return line ? std::string(line->in(LanguageHub::appLanguage)) : std::string();
}

bool isFound(tracking::TrackingState state) {
    return state == tracking::TrackingState::Detected || state == tracking::TrackingState::Tracked;
}

}  // namespace

// The static empty string gives the reference something to refer to while nothing is read.
// Otherwise it refers into reading_ and ends when StopReading resets that.
const std::string& ReadAloudScript::pageRead() const {
    static const std::string none;
    return reading_ ? reading_->page : none;
}

void ReadAloudScript::onStart() {
    if (!master) return;
    for (std::size_t i = 0; i < master->childCount(); ++i) {
        auto* target = master->child(i).getComponent<tracking::ImageTargetBehaviour>();
        if (!target) continue;
        const std::string page = master->child(i).name();
        target->RegisterTrackableEventHandler(*this, [this, page](tracking::TrackingState previous,
                                                                  tracking::TrackingState current) {
            // Losing the pose of some other page's target leaves the reading running.
            if (current == tracking::TrackingState::NoPose && isFound(previous) && pageRead() == page) StopReading();
        });
    }
    if (caption) caption->hide();
    if (readButton) readButton->setActive(false);
}

std::string ReadAloudScript::shownPage() const { return master ? PageInView::shownPage(*master) : std::string(); }

PrintedWordHighlight* ReadAloudScript::printedWords(const std::string& page) const {
    engine::SceneObject* found = master ? PageInView::target(*master, page) : nullptr;
    return found ? found->getComponentInChildren<PrintedWordHighlight>(true) : nullptr;
}

// The page change is handled first, so the button colour and the lit word already belong to the
// new reading. duckMusic comes last because it needs to know whether a reading has just begun or
// ended.
void ReadAloudScript::onUpdate() {
    const std::string shown = shownPage();
    if (shown != shownPage_) {
        // A find: whatever was being read belongs to another page now.
        shownPage_ = shown;
        StopReading();
        if (!shown.empty() && SettingsManager::appSettings.readPagesAloud) StartReading();
    }
    // Game pages keep that corner for their own buttons.
    if (readButton) readButton->setActive(!shown.empty() && findStoryLine(shown) && !PageInView::isGamePage(*master, shown));

    if (readButtonImage) readButtonImage->color = reading_ ? readingColor : restColor;
    if (reading_) {
        // The end of the clip is found by polling: once the voice no longer plays, the reading is
        // closed and its highlight cleared.
        if (!voice || !voice->isPlaying()) {
            StopReading();
        } else {
            light(reading_->line.wordAt(voice->time()));
        }
    }
    duckMusic();
}

void ReadAloudScript::onDisable() { StopReading(); }

void ReadAloudScript::ToggleReading() {
    if (reading_) StopReading();
    else StartReading();
}

// Stopping comes first, so an early return below leaves nothing being read rather than the
// previous line.
void ReadAloudScript::StartReading() {
    StopReading();
    const std::string page = shownPage();
    const std::string written = page.empty() ? std::string() : writtenLine(page);
    const std::string_view voiceName = speechVoiceFor(LanguageHub::appLanguage);
    if (written.empty() || voiceName.empty() || !voice) return;
    std::optional<engine::SpokenLine> line = engine().system<engine::Speech>().synthesizer().speak(written, voiceName);
    if (!line) {
        engine().log().warning("Read aloud: no " + LanguageHub::appLanguage + " voice could read " + page);
        return;
    }
    // The clip takes its samples before line is moved into reading_ further down.
    voice->clip = std::make_shared<engine::AudioClip>("ReadAloud" + page, line->samples, line->sampleRate);
    voice->play();
    // Marks are looked up only for English; an English page without them gets the caption like
    // other languages. The choice is kept in onPaper, so light and StopReading use the same
    // display even if the language setting changes meanwhile.
    PrintedWordHighlight* paper = LanguageHub::appLanguage == "English" ? printedWords(page) : nullptr;
    reading_ = Reading{page, std::move(*line), written, paper != nullptr};
    if (!reading_->onPaper && caption) caption->show(written, LanguageHub::appLanguage);
    litWord_ = -1;
    light(reading_->line.wordAt(voice->time()));
}

void ReadAloudScript::StopReading() {
    if (!reading_) return;
    if (voice) voice->stop();
    if (reading_->onPaper) {
        if (PrintedWordHighlight* paper = printedWords(reading_->page)) paper->clear();
    } else if (caption) {
        caption->hide();
    }
    // Reset comes after the clearing above, which still needs the page and the onPaper flag held
    // in reading_.
    reading_.reset();
    litWord_ = -1;
}

void ReadAloudScript::light(int word) {
    // onUpdate calls this every frame, so an unchanged word returns here without touching marks or
    // labels.
    if (!reading_ || word == litWord_) return;
    litWord_ = word;
    // An index outside the line's words, such as -1, leaves this null, and the branches below then
    // clear the highlight.
    const engine::SpokenWord* spoken =
        word >= 0 && word < static_cast<int>(reading_->line.words.size()) ? &reading_->line.words[static_cast<std::size_t>(word)] : nullptr;
    if (reading_->onPaper) {
        if (PrintedWordHighlight* paper = printedWords(reading_->page))
            paper->lightWordAt(spoken ? static_cast<long>(spoken->textBegin) : -1);
    } else if (caption) {
        if (spoken) caption->lightWord(spoken->textBegin, spoken->textLength);
        else caption->lightWord(0, 0);
    }
}

// Moves the music volume a limited step per call towards its target: kDuckDecibels below the
// settings level during a reading, but not under silence, and the settings level itself
// afterwards. ducked_ stays set until the volume is back at that level; from then on the parameter
// is left alone.
void ReadAloudScript::duckMusic() {
    if (!appAudioMixer) return;
    const float level = SettingsManager::StartLevelFor(SettingsManager::appSettings.musicVolume);
    if (!reading_ && !ducked_) return;
    const float target = reading_ ? std::max(engine::AudioMixer::kSilenceDecibels, level - kDuckDecibels) : level;
    const float now = appAudioMixer->getFloat(SettingsManager::kMusicVolumeParameter).value_or(level);
    // Unscaled time keeps the fade at its pace when game time is slowed or paused.
    const float step = kDuckDecibelsPerSecond * static_cast<float>(time().unscaledDeltaTime());
    // Clamping prevents overshoot: with a step of 2 and 5 decibels to go it moves 2, with 1 to go
    // it moves 1.
    const float next = now + std::clamp(target - now, -step, step);
    appAudioMixer->setFloat(SettingsManager::kMusicVolumeParameter, next);
    ducked_ = reading_.has_value() || next != level;
}
