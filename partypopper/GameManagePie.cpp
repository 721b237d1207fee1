/*
 * Runs a round of the party-favour game and keeps its score, lives and best. A start goes through
 * GameInitializer and ResetGame, which clears the field and hands over to Restarter, a two-second
 * countdown that sets the emitter going. UpdateLives leads to GameOver once no lives remain, and
 * there the best is settled and saved. The start menu, Pause and GameOver hold the app's time
 * scale at 0, and Restarter and Resume set it back to 1. Load, on enable, brings the best back
 * from the file.
 */
#include "partypopper/GameManagePie.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/io/RecordFile.h"
#include "engine/physics/Tags.h"
#include "engine/ui/Label.h"
#include "localization/TranslatorScript.h"
#include "partypopper/PieEmitter.h"

namespace {

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void show(const engine::Ref<engine::Label>& label, int value) {
    if (label) label->text = std::to_string(value);
}

void play(const engine::Ref<engine::AudioSource>& sound) {
    if (sound) sound->play();
}

}  // namespace

void GameManagePie::onWake() {
    saveDataPath = engine().persistentDataPath() + kFileName;
}

void GameManagePie::onEnable() {
    setShown(gameInitMenu, true);
    setShown(gameOverWindow, false);
    setShown(pauseWindow, false);
    setShown(hamburgerButton, false);
    Load();
    // The last visit's game ended or was left with its points standing. Carried into the next
    // start, they would bring back a best that was deleted meanwhile; the labels follow the
    // record as it was read.
    points = 0;
    DisplayScore();
    show(highScoreDisplay, score.highScore);
    // The whole app's game time stands still while the start menu waits.
    time().setTimeScale(0);
}

void GameManagePie::onDisable() {
    setShown(hamburgerButton, true);
    setLaunching(false);
    stopLaunchers();
    if (!isPlaying) setShown(pauseWindow, false);
    destroyAllTagged(engine::Tags::partyParticles);
}

void GameManagePie::setLaunching(bool launching) const {
    if (PieEmitterScript) PieEmitterScript->isPlaying = launching;
}

void GameManagePie::stopLaunchers() const {
    if (PieEmitterScript) PieEmitterScript->StopAnims();
}

void GameManagePie::showBanner(const char* key) const {
    if (!readyGoText) return;
    readyGoText->ChangePlaintextKey(key);
    readyGoText->Translate();
}

void GameManagePie::destroyAllTagged(std::string_view tag) {
    // Copies of hidden pages count too: the page may be going away right now.
    pieParticleEmitters.clear();
    for (engine::SceneObject* found : engine().findAllWithTag(tag, true))
        pieParticleEmitters.emplace_back(found);
    for (const auto& found : pieParticleEmitters)
        if (found) engine().destroy(*found);
}

void GameManagePie::GameInitializer() {
    // This does not last: ResetGame clears the flag again through PopAllPies, and the launches
    // begin only when Restarter's countdown has run out.
    setLaunching(true);
    lives = kStartLives;
    ResetGame();
    setShown(gameInitMenu, false);
    setShown(gameOverWindow, false);
    setShown(pauseWindow, false);
}

void GameManagePie::ResetGame() {
    // A countdown still waiting from an earlier start must go first, or two would each set off
    // launches.
    stopAllRoutines();
    isPlaying = false;
    ResetScore();
    PopAllPies();
    setShown(pauseWindow, false);
    setShown(gameOverWindow, false);
    lives = kStartLives;
    UpdateLives();
    startRoutine(Restarter());
    stopLaunchers();
}

engine::Routine GameManagePie::Restarter() {
    stopLaunchers();
    // The waits below count game time, so the scale must leave 0 before them or the countdown
    // would never end.
    time().setTimeScale(1);
    showBanner(kGetReadyKey);
    setLaunching(false);
    isPlaying = true;
    co_await engine::seconds(1);

    stopLaunchers();
    showBanner(kGoKey);
    co_await engine::seconds(1);

    if (PieEmitterScript) {
        PieEmitterScript->StartAnims();
        // The flag must be up before the next call: ChooseLaunchPoint just stops the animators
        // again while isPlaying is false.
        PieEmitterScript->isPlaying = true;
        PieEmitterScript->ChooseLaunchPoint();
    }
    showBanner(kEmptyKey);
}

void GameManagePie::Pause() {
    time().setTimeScale(0);
    isPaused = true;
    setShown(pauseWindow, true);
}

void GameManagePie::Resume() {
    setLaunching(true);
    // Each resume fires one launch at once, so the field fills again straight away.
    if (PieEmitterScript) PieEmitterScript->ChooseLaunchPoint();
    time().setTimeScale(1);
    isPaused = false;
    setShown(pauseWindow, false);
}

void GameManagePie::GameOver() {
    stopLaunchers();
    setLaunching(false);
    time().setTimeScale(0);
    // Compared before UpdateHighScore runs, which would level the two. Only a strictly higher
    // score counts: with a best of 12, 13 points bring the new-record text and sound, 12 the plain
    // ones.
    if (points > score.highScore) {
        score.highScore = points;
        if (gameOverText) gameOverText->ChangePlaintextKey(kNewHighScoreKey);
        play(highScoreSound);
    } else {
        if (gameOverText) gameOverText->ChangePlaintextKey(kGameOverKey);
        play(gameOverSound);
    }
    setShown(gameOverWindow, true);
    Save();
    PopAllPies();
    show(gameOverScoreValue, points);
    show(gameOverBestValue, score.highScore);
    UpdateHighScore();
    setShown(pauseWindow, false);
}

void GameManagePie::UpdateLives() {
    // A count above the starting one leaves life1 to life3 as they are. With 2 left, life1 and
    // life2 show and life3 is hidden; at 0 or below all three go and the round ends.
    if (lives > kStartLives) return;
    setShown(life1, lives >= 1);
    setShown(life2, lives >= 2);
    setShown(life3, lives >= 3);
    if (lives <= 0) GameOver();
}

void GameManagePie::DisplayScore() {
    show(pointsDisplay, points);
}

void GameManagePie::AddScore() {
    points += 1;
    DisplayScore();
}

void GameManagePie::UpdateHighScore() {
    if (score.highScore < points) score.highScore = points;
    show(highScoreDisplay, score.highScore);
}

void GameManagePie::ResetScore() {
    // Points of an abandoned game that beat the best raise it in memory; the file follows at the
    // next game over.
    UpdateHighScore();
    points = 0;
    DisplayScore();
    show(highScoreDisplay, score.highScore);
}

void GameManagePie::PopAllPies() {
    setLaunching(false);
    stopLaunchers();
    destroyAllTagged(engine::Tags::partyParticles);
    destroyAllTagged(engine::Tags::pie);
}

void GameManagePie::Load() {
    // A file that gives no record yields a default one with a best of 0. The name passed along
    // lacks kFileName's first character, which saveDataPath keeps.
    score = engine::RecordFile::load<PieSaveData>(saveDataPath, kFileName + 1, log(), "the best score starts from 0")
                .record.value_or(PieSaveData{});
}

void GameManagePie::Save() {
    engine::RecordFile::save(saveDataPath, kFileName + 1, engine::toJsonText(score, false), log());
}
