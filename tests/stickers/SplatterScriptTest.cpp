/*
 * Checks the splat page by tapping it and looking at the objects that appear under the page. A tap
 * creates a new object from the chosen template, and splats() finds these objects by their
 * SplatterDestroyScript. Splats end with the page or through DestroySelf(), while the drawing
 * order counter lives in the script and carries on.
 */
#include "engine/core/Engine.h"
#include "stickers/SplatterDestroyScript.h"
#include "stickers/SplatterScript.h"
#include "tests/stickers/PageSurfaceFixture.h"

namespace {

// The ketchup page with its two splat templates.
class SplatterScriptTest : public PageSurfaceFixture {
protected:
    SplatterScriptTest() : PageSurfaceFixture(engine::Layers::KetchupPage) {
        splatter = &page->addComponent<SplatterScript>();
        splatter->sceneCamera = camera;
        splatter->origin = origin;
        splatter->ketchupSprite = splatTemplate("Ketchup");
        splatter->mustardSprite = splatTemplate("Mustard");
        splatter->indicator = &page->createChild("Indicator");
    }

    // A template is a name and a function that equips a new object. The splat takes over the name,
    // which is how the tests tell ketchup from mustard.
    static engine::Prefab splatTemplate(const std::string& name) {
        return {name, [](engine::SceneObject& root) {
                    addSprite(root);
                    root.addComponent<SplatterDestroyScript>();
                }};
    }
    // Collects the splats in the order of the page's children, which the tests read as the order
    // of the taps. The pointers are of no use once a splat has been destroyed, so call this again
    // after hiding the page.
    std::vector<engine::SceneObject*> splats() const {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* child : page->children())
            if (child->getComponent<SplatterDestroyScript>()) out.push_back(child);
        return out;
    }

    SplatterScript* splatter = nullptr;
};

TEST_F(SplatterScriptTest, SplatsLandOnThePageEachAboveTheLastAndGoWithThePage) {
    origin->transform().setPosition({0.5f, 0, 1});
    showPage();
    // No kind has been chosen yet, so this shows that ketchup is the default. The tap is 7 units
    // right of origin and is pulled back to 0.5 + 5 = 5.5.
    tapPage({7.5f, 0, 1});
    ASSERT_EQ(splats().size(), 1u);
    engine::SceneObject& first = *splats()[0];
    EXPECT_EQ(first.name(), "Ketchup");
    EXPECT_TRUE(near(first.transform().position(), {5.5f, 0.001f, 1}, 0.02f))
        << "5 units right of origin at most";
    const engine::Vec3 turned = first.transform().eulerAngles();
    EXPECT_NEAR(turned.x, 90, 0.1);

    splatter->AssignSplatValue(1);
    // Along z the limit is 8.5 units from origin, so 12 becomes 1 + 8.5 = 9.5; the next tap is
    // inside the area and keeps its place.
    tapPage({-1, 0, 12});
    tapPage({2, 0, -3});
    const auto all = splats();
    // The entries are indexed below, so a wrong count must stop the test.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->name(), "Mustard");
    EXPECT_TRUE(near(all[1]->transform().position(), {-1, 0.001f, 9.5f}, 0.02f));
    EXPECT_TRUE(near(all[2]->transform().position(), {2, 0.001f, -3}, 0.02f));
    for (std::size_t n = 0; n < all.size(); ++n)
        EXPECT_EQ(all[n]->getComponent<engine::SpriteRenderer>()->sortingOrder, static_cast<int>(n));
    // Orders 0, 1 and 2 are used up, and the counter holds the one the next splat will get.
    EXPECT_EQ(splatter->currentSortingOrder, 3);

    hidePage();
    showPage();
    EXPECT_TRUE(splats().empty());
    tapPage({0, 0, 0});
    ASSERT_EQ(splats().size(), 1u);
    EXPECT_EQ(splats()[0]->getComponent<engine::SpriteRenderer>()->sortingOrder, 3)
        << "the drawing order keeps growing";
}

TEST_F(SplatterScriptTest, TouchesOnTheUIMakeNoSplatAndTheMarkerStandsUpright) {
    showPage();
    engine::SceneObject& cover = coverScreenWithUI();
    tapPage({0, 0, 0});
    EXPECT_TRUE(splats().empty());
    // The cover has to go, or it would also take the tap at the end of this test.
    cover.setActive(false);

    engine::SceneObject& button = page->createChild("MustardButton");
    // A child normally turns with its parent, so the tilted button shows that the marker's turn in
    // the world is set back to upright.
    button.transform().setEulerAngles({0, 0, 25});
    splatter->indicator->transform().setLocalPosition({0, 20, 0});
    splatter->SetIndicatorPosition(&button);
    EXPECT_EQ(splatter->indicator->parent(), &button);
    EXPECT_TRUE(sameTurn(splatter->indicator->transform().rotation(), engine::Quat::identity()));

    tapPage({0, 0, 0});
    ASSERT_EQ(splats().size(), 1u);
    splats()[0]->getComponent<SplatterDestroyScript>()->DestroySelf();
    // A frame is run before looking again, so the splat need not vanish within the call itself.
    player.step();
    EXPECT_TRUE(splats().empty());
}

}  // namespace
