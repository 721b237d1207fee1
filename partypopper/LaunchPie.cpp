#include "partypopper/LaunchPie.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "partypopper/PieEmitter.h"

void LaunchPie::onWake() {
    auto* animator = getComponent<engine::Animator>();
    if (!animator) return;
    // The handlers hold a checked reference instead of a bare this, so an event that fires after
    // the launcher is gone does nothing.
    const engine::Ref<LaunchPie> self(this);
    animator->bindEvent(kLaunchEvent, [self] {
        if (self) self->startRoutine(self->Launch());
    });
    animator->bindEvent(kExtraLaunchEvent, [self] {
        if (self) self->startRoutine(self->ExtraLaunch());
    });
}

void LaunchPie::drawPieType() {
    // A roll of 87 leads to a second roll among the common types, 88 or 89 gives type 5, and 90 or
    // more gives type 6.
    const int a = random().range(0, 100);
    if (a < 88)
        pieType = random().range(0, 5);
    else if (a < 90)
        pieType = 5;
    else
        pieType = 6;
}

namespace {

// Favours of one kind fly several at once: each gets a name of its own among the favours beside it
// ("Candy", then "Candy 2", "Candy 3", ..., the lowest free), so that a path names one favour and a
// recorded session finds the same one again.
void nameApart(engine::SceneObject& pie, const engine::SceneObject* parent) {
    if (!parent) return;
    const std::string kind = pie.name();
    const auto taken = [&](const std::string& name) {
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (&parent->child(i) != &pie && parent->child(i).name() == name) return true;
        return false;
    };
    std::string name = kind;
    for (int n = 2; taken(name); ++n) name = kind + " " + std::to_string(n);
    pie.setName(name);
}

}  // namespace

bool LaunchPie::launching() const {
    return launcherScript && launcherScript->isPlaying;
}

void LaunchPie::createPie(const engine::Quat* rotation) {
    if (pieType < 0 || static_cast<std::size_t>(pieType) >= pies.size() || !pies[pieType]) return;
    const engine::Vec3 start = transform().position() + engine::Vec3{0, kLaunchHeight, 0};
    // Favours live beside the launchers, so they go when the page goes.
    engine::SceneObject* parent = object().parent();
    if (rotation) {
        nameApart(engine().instantiate(pies[pieType], start, *rotation, parent), parent);
    } else {
        engine::SceneObject& pie = engine().instantiate(pies[pieType], parent);
        pie.transform().setPosition(start);
        nameApart(pie, parent);
    }
}

engine::Routine LaunchPie::Launch() {
    drawPieType();
    if (launching()) createPie(nullptr);
    co_await engine::seconds(random().range(1.0f, 1.2f));
    // Asked even when no favour was created, because ChooseLaunchPoint also stops the animators
    // once play has ended.
    if (launcherScript) launcherScript->ChooseLaunchPoint();
}

engine::Routine LaunchPie::ExtraLaunch() {
    drawPieType();
    const engine::Quat tipped = engine::Quat::euler(-90, 0, 0);
    if (launching()) createPie(&tipped);
    co_await engine::seconds(random().range(0.5f, 1.0f));
}
