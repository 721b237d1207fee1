#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/frontend/PixelImage.h"
#include "engine/photo/PictureSaver.h"

namespace engine {

class Engine;

// Photos of what the screen shows without the app's buttons: the camera picture, the page's
// scene and the stickers on it. A photo asked for during a frame is taken of that frame, once it
// is complete: by the grabber at the end of the frame (headless), or by the window after it drew
// the frame (`wantsPicture`, then `deliver`). It is kept under a dated name by the saver.
class Photos : public EngineSystem {
public:
    using Grabber = std::function<PixelImage()>;
    // The date and time a photo is named by: year, month, day, hour, minute, second.
    struct Stamp {
        int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };
    using Clock = std::function<Stamp()>;

    explicit Photos(Engine& engine);
    ~Photos() override;

    void setSaver(std::unique_ptr<PictureSaver> saver) {
        saver_ = std::move(saver);
        toldNowhere_ = false;
    }
    PictureSaver* saver() const { return saver_.get(); }
    // Renders the frame without the overlay canvases; none while a window delivers instead.
    void setGrabber(Grabber grabber) { grabber_ = std::move(grabber); }
    // Without a clock photos are dated 2000-01-01 plus the engine's unscaled time, which keeps
    // headless runs the same every time; the desktop gives the local time.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // Asks for a photo of this frame. False when nothing could keep one (no saver), which the
    // log says once.
    bool takePhoto();
    bool wantsPicture() const { return pending_; }
    // The picture of the frame a photo was asked for.
    void deliver(const PixelImage& picture);

    // Where the last photo went; empty before the first or when it could not be kept.
    const std::string& lastSaved() const { return lastSaved_; }
    int photosKept() const { return kept_; }
    // "wondrous-muddle-2027-01-03-143118"
    static std::string stemFor(const Stamp& stamp);

    void endOfFrame() override;

private:
    Stamp now() const;

    Engine& engine_;
    std::unique_ptr<PictureSaver> saver_;
    Grabber grabber_;
    Clock clock_;
    bool pending_ = false;
    bool toldNowhere_ = false;  // a photo without a saver was logged
    std::string lastSaved_;
    int kept_ = 0;
};

}  // namespace engine
