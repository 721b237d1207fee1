#include "page/ballEmmitter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "page/GameTime.h"

void ballEmmitter::onStart() {
    timing = 0;
    timer = 0;
}

void ballEmmitter::onUpdate() {
    const double now = time().time();
    timing = static_cast<float>(now - timer);
    CharacterToInstantiate = random().range(0, 3);
    if (stillBefore(timing, kEmitInterval)) return;
    // A toy given fewer than three characters picks among those it has.
    const auto choices = static_cast<int>(std::min<std::size_t>(characters.size(), 3));
    if (choices > 0) {
        const engine::Prefab& character =
            characters[static_cast<std::size_t>(CharacterToInstantiate % choices)];
        // Characters live beside the toy on its page, so they go when the page goes.
        if (character)
            engine().instantiate(character, transform().position(), transform().rotation(), object().parent());
    }
    timer = static_cast<float>(now);
}
