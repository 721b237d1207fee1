/*
 * Stops and resumes the game through the time scale and, if pauseControllerUI is set, has it play
 * the matching panels. ScanLoss remembers whether the game was already paused and starts a wait,
 * which either ScanGain or the timeout in onUpdate ends. isPaused is shared by all instances,
 * while the state of the wait belongs to each one.
 */
#include "app/TestPauseScript.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

bool TestPauseScript::isPaused = false;

namespace {
const engine::StaticReset resetPauseFlag([] { TestPauseScript::isPaused = false; });
}  // namespace

void TestPauseScript::ButtonPause() {
    if (isPaused) {
        Unpause();
        if (pauseControllerUI) pauseControllerUI->PauseMenuDown();
    } else {
        Pause();
        if (pauseControllerUI) pauseControllerUI->PauseMenuUp();
    }
}

void TestPauseScript::ScanLoss() {
    // Must be read before Pause() below, which sets isPaused to true; ScanGain uses it to decide
    // whether to resume.
    wasPaused = isPaused;
    if (pauseControllerUI) {
        if (wasPaused)
            pauseControllerUI->ScanLossUpPaused(scanLossBufferTime);
        else
            pauseControllerUI->ScanLossUpUnpaused(scanLossBufferTime);
    }
    isScanning = false;
    pauseStart = static_cast<float>(time().unscaledTime());
    Pause();
}

void TestPauseScript::ScanGain() {
    if (!wasPaused) {
        if (pauseControllerUI) pauseControllerUI->ScanLossDownUnpaused();
        isScanning = true;
        Unpause();
    } else {
        // The user had paused before the page was lost: the game stays under its pause panel.
        if (pauseControllerUI) pauseControllerUI->ScanLossDownPaused();
        isScanning = true;
    }
}

void TestPauseScript::onUpdate() {
    // Real time, because the time scale is 0 while the scan-loss panel waits.
    if (isPaused && !isScanning && time().unscaledTime() > pauseStart + scanLossBufferTime) {
        ScanGain();
        // ScanGain leaves a game that was paused beforehand stopped, so this call resumes that one
        // too. With pauseStart 10 and a buffer of 2.5, it happens on the first frame past 12.5.
        Unpause();
        if (pauseControllerUI) pauseControllerUI->PauseMenuDown();
    }
}

void TestPauseScript::Pause() {
    time().setTimeScale(0);
    isPaused = true;
}

void TestPauseScript::Unpause() {
    time().setTimeScale(1);
    isPaused = false;
}
