#pragma once

#include <vector>

#include "content/pages/PageKit.h"
#include "page/SceneClickAnimatorManager.h"
#include "page/SceneLerpAnimSpeedOnClick.h"
#include "page/SceneSoundOnClick.h"

// The combinations that most tappable figures use.
namespace content::pages {

// A tap plays the sound (a new source on the figure).
SceneSoundOnClick& soundOnTap(Figure figure, TapSound sound, float volume = 0.8f);
// A tap fires "click" on the figure's own animator, which plays `click` once from its `idle` loop.
SceneClickAnimatorManager& animateOnTap(Figure figure, const Motion& idle, const Motion& click,
                                        std::vector<ClickEvent> clickEvents = {});

// An animation event that calls `method` on `component` (nothing once the component is gone).
template <class T>
ClickEvent callAt(float normalizedTime, T& component, void (T::*method)()) {
    const engine::Ref<T> target(component);
    return {normalizedTime, [target, method] {
                if (T* t = target.get()) (t->*method)();
            }};
}

// A burst of sparkles on the figure, restarted by the event this returns (for its tap animation).
ClickEvent sparklesAt(float normalizedTime, Figure figure, const std::string& name, Vec3 position, Color color,
                      int count = 24);

// How a tap hurries an animation along: up to a speed (and its sound up to a pitch), a hold
// there, and back to normal.
struct SpeedBurst {
    float targetSpeed;
    float targetPitch;
    float rampIn;
    float hold;
    float rampOut;
};
// A tap plays the sound (at `normalPitch`) and runs the burst on the animator and that sound.
SceneLerpAnimSpeedOnClick& speedBurstOnTap(Figure figure, engine::Animator& animator, TapSound sound, float volume,
                                           const SpeedBurst& burst, float normalPitch = 1);

}  // namespace content::pages
