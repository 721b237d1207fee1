/*
 * Carries a photo from request to kept file: takePhoto marks one as pending, the grabber or an
 * outside caller delivers the picture, and the saver stores it under a name made from the clock.
 * Several requests before a delivery give one photo.
 */
#include "engine/photo/Photos.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

Photos::Photos(Engine& engine) : engine_(engine) {}

Photos::~Photos() = default;

bool Photos::takePhoto() {
    if (!saver_) {
        // Said once: every tap after it would only say it again.
        if (!toldNowhere_) engine_.log().warning("Photo: there is nowhere to keep it");
        toldNowhere_ = true;
        return false;
    }
    pending_ = true;
    return true;
}

void Photos::endOfFrame() {
    if (pending_ && grabber_) deliver(grabber_());
}

void Photos::deliver(const PixelImage& picture) {
    if (!pending_) return;
    // Cleared before saving, so a failed photo is not tried again on the next frame.
    pending_ = false;
    const std::optional<std::string> where = saver_ && !picture.empty() ? saver_->save(picture, stemFor(now())) : std::nullopt;
    lastSaved_ = where.value_or("");
    if (where) {
        ++kept_;
        engine_.log().info("Photo kept in " + *where);
    } else {
        engine_.log().warning("Photo: it could not be kept");
    }
}

Photos::Stamp Photos::now() const {
    if (clock_) return clock_();
    // 90061 seconds become 01:01:01 on 2000-01-02. The day wraps after 28, so it stays valid and
    // the names then repeat.
    auto seconds = static_cast<long>(std::floor(engine_.time().unscaledTime()));
    Stamp stamp;
    stamp.second = static_cast<int>(seconds % 60);
    stamp.minute = static_cast<int>(seconds / 60 % 60);
    stamp.hour = static_cast<int>(seconds / 3600 % 24);
    stamp.day += static_cast<int>(seconds / 86400 % 28);
    return stamp;
}

std::string Photos::stemFor(const Stamp& s) {
    char name[64];
    std::snprintf(name, sizeof name, "wondrous-muddle-%04d-%02d-%02d-%02d%02d%02d", s.year, s.month, s.day, s.hour,
                  s.minute, s.second);
    return name;
}

}  // namespace engine
