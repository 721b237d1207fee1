#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/speech/SpokenLine.h"

class PrintedWordHighlight;
class ReadAloudCaption;

namespace engine {
class AudioMixer;
class AudioSource;
class Image;
class SceneObject;
}  // namespace engine

// Reads the shown page's line of the story aloud in the app's language: at every find while the
// setting "Read pages aloud" is on, and whenever the read-aloud button is tapped (tapped again,
// it stops). While it reads, the words light up one after another as the voice reaches them: in
// English on the printed page itself, in the other languages in a caption. The music ducks
// meanwhile. Losing the page, or finding another, stops it.
//
// The word lit is the one the voice's playback has reached: the audio source's position in the
// spoken sound against the synthesizer's word times, so a headless run lights the same words at
// the same frames every time.
class ReadAloudScript : public engine::Component {
public:
    static constexpr float kDuckDecibels = 15;        // how far the music goes down while reading
    static constexpr float kDuckDecibelsPerSecond = 60;  // how fast it goes there and back

    engine::Ref<engine::SceneObject> master;      // the page targets' parent ("Master")
    engine::Ref<engine::SceneObject> readButton;  // shown while a story page's scene is shown
    engine::Ref<engine::Image> readButtonImage;   // in `readingColor` while it reads, else `restColor`
    engine::Color restColor = engine::Color::white();
    engine::Color readingColor = engine::Color::white();
    engine::Ref<ReadAloudCaption> caption;
    engine::Ref<engine::AudioSource> voice;
    std::shared_ptr<engine::AudioMixer> appAudioMixer;

    // The read-aloud button: starts reading the shown page, or stops the reading.
    void ToggleReading();
    void StartReading();
    void StopReading();

    bool isReading() const { return reading_.has_value(); }
    const std::string& pageRead() const;
    // The index of the spoken word lit now, -1 for none.
    int litWord() const { return litWord_; }

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    struct Reading {
        std::string page;
        engine::SpokenLine line;
        std::string written;
        bool onPaper = false;
    };

    // The target of the page whose scene is shown, empty for none.
    std::string shownPage() const;
    PrintedWordHighlight* printedWords(const std::string& page) const;
    void light(int word);
    void duckMusic();

    std::optional<Reading> reading_;
    std::string shownPage_;
    int litWord_ = -1;
    bool ducked_ = false;
};
