/*
 * Sends touches through the engine's input, a tagged camera and a box collider to check that
 * enabled components on the touched object react and disabled ones do not.
 */
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "page/SceneEnableObjectOnClick.h"
#include "page/SceneSoundOnClickSequence.h"
#include "tests/page/PageFixture.h"

namespace {

// A real touch on the screen, through the main camera and the object's collider.
class TapPathTest : public PageFixture {
protected:
    TapPathTest() {
        engine::SceneObject& camera = scene.createObject("Camera");
        // The tag marks this camera as the main one, which the touch goes through.
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
    }
};

TEST_F(TapPathTest, ATouchOnTheColliderReachesTheBehavioursOfItsObject) {
    engine::SceneObject& lamp = child("Lamp");
    lamp.transform().setPosition({0, 0, 5});
    lamp.addComponent<engine::BoxCollider>();
    auto& toggle = lamp.addComponent<SceneEnableObjectOnClick>();
    toggle.toggleOnOff = true;
    toggle.Objects = {child("Light")};
    auto& disabled = lamp.addComponent<SceneSoundOnClickSequence>();
    disabled.soundSequence.resize(2);  // a step would move its index to 1
    showPage();
    disabled.setEnabled(false);

    auto& input = engine.system<engine::Input>();
    // Asserted, because the checks below mean nothing if the touch missed the lamp.
    ASSERT_TRUE(input.tapObject(lamp));
    // Leaves the engine frames in which to handle the touch before the result is read.
    frames(2);
    EXPECT_TRUE(toggle.Objects[0]->activeSelf());
    EXPECT_EQ(disabled.arrayIndex, 0) << "a disabled component hears no tap";

    EXPECT_TRUE(input.tapObject(lamp));
    frames(2);
    EXPECT_FALSE(toggle.Objects[0]->activeSelf());
}

}  // namespace
