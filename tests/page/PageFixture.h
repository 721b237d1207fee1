#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessPlayer.h"

// A page scene in a headless player at 35 frames per second. The page starts hidden so that a
// test can fill the components' fields before their first enabling, as the scene file would.
class PageFixture : public ::testing::Test {
protected:
    PageFixture() { page.setActive(false); }

    engine::HeadlessPlayer player{1234};
    engine::Engine& engine = player.engine();
    engine::Scene& scene = player.createScene("Main");
    engine::SceneObject& page = scene.createObject("Scene");

    engine::SceneObject& child(const std::string& name) { return page.createChild(name); }
    void showPage() { page.setActive(true); }
    void hidePage() { page.setActive(false); }

    // What the engine does when a ray from a touch meets the object's collider (the whole path,
    // camera and collider, is covered once in TapPathTest).
    static void tap(engine::SceneObject& object) {
        std::vector<engine::Ref<engine::Component>> receivers;
        for (const auto& c : object.components()) receivers.emplace_back(c.get());
        for (const auto& c : receivers)
            if (c && c->isActiveAndEnabled()) c->onTap();
    }

    // Frames last 1/35 s, so waits of whole multiples of that land on exact frames.
    static constexpr int kFps = 35;
    void frames(int n) { player.step(n); }
    double gameTime() const { return engine.time().time(); }
};

// Notes each enabling of its object into a shared journal, e.g. to see the order of pop-ins or
// whether an effect restarted.
class EnableJournal : public engine::Component {
public:
    EnableJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void onEnable() override { journal_.push_back(object().name()); }

private:
    std::vector<std::string>& journal_;
};
