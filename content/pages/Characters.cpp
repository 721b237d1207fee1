/*
 * Builds people, a bunny, a horse and a top hat out of primitive meshes. A builder first makes a
 * figure root at the given place, then hangs coloured parts on the figure's body and hands the
 * figure back, so that a page can add colliders, sounds and motion to it. People and the horse are
 * laid out in small fractions that a factor turns into page units, while the bunny is written in
 * page units directly. A person's tap box is sized by the same factor as the body, which ties the
 * two together.
 */
#include "content/pages/Characters.h"

#include "engine/core/SceneObject.h"

namespace content::pages {

namespace {

const Color kEyes = Color::fromBytes(30, 30, 40);
// People at height 1 stand a little over a quarter of the page's width tall.
constexpr float kPersonScale = 26.f;

}  // namespace

Figure addPerson(engine::SceneObject& parent, const std::string& name, const Look& look, Vec3 position,
                 float yawDegrees) {
    Figure person = addFigureRoot(parent, name, position, yawDegrees);
    // Height and page scale fold into one factor, so a taller look is also broader and deeper. The
    // hair tops out at 0.172 + 0.0175 = 0.1895, about 4.9 units at height 1 and 6.4 at height 1.3.
    const float k = look.height * kPersonScale;
    const auto at = [k](float x, float y, float z) { return Vec3{x * k, y * k, z * k}; };
    engine::SceneObject& body = person.body;
    addPart(body, "Shirt", PrimitiveType::Capsule, look.shirt, at(0, 0.085f, 0), at(0.06f, 0.08f, 0.045f));
    // The centre lies at half the leg's length, 0.025 of 0.05, which puts the feet at y = 0.
    // Change one without the other and the person floats or sinks into the page.
    addPart(body, "LegLeft", PrimitiveType::Capsule, look.trousers, at(-0.016f, 0.025f, 0),
            at(0.024f, 0.05f, 0.024f));
    addPart(body, "LegRight", PrimitiveType::Capsule, look.trousers, at(0.016f, 0.025f, 0),
            at(0.024f, 0.05f, 0.024f));
    addPart(body, "ArmLeft", PrimitiveType::Capsule, look.shirt, at(-0.04f, 0.09f, 0),
            at(0.018f, 0.065f, 0.018f), {0, 0, -15});
    addPart(body, "ArmRight", PrimitiveType::Capsule, look.shirt, at(0.04f, 0.09f, 0),
            at(0.018f, 0.065f, 0.018f), {0, 0, 15});
    addPart(body, "Head", PrimitiveType::Sphere, look.skin, at(0, 0.155f, 0), at(0.06f, 0.06f, 0.06f));
    // Slightly wider than the head and set back by 0.005, so the hair caps the skull and leaves
    // the eyes clear.
    addPart(body, "Hair", PrimitiveType::Sphere, look.hair, at(0, 0.172f, 0.005f),
            at(0.064f, 0.035f, 0.064f));
    if (look.longHair)
        addPart(body, "HairBack", PrimitiveType::Box, look.hair, at(0, 0.145f, 0.024f),
                at(0.06f, 0.06f, 0.015f));
    // The shirt's front lies at z = -0.0225 and the tie's at -0.025, so the tie shows instead of
    // sinking into the chest.
    if (look.tie)
        addPart(body, "Tie", PrimitiveType::Box, Color::fromBytes(192, 57, 43), at(0, 0.09f, -0.023f),
                at(0.01f, 0.05f, 0.004f));
    // The head's radius is 0.03, so beside the nose its surface lies near z = -0.028. Centring the
    // eyes there leaves about half of each one showing on the reader's side.
    addPart(body, "EyeLeft", PrimitiveType::Sphere, kEyes, at(-0.011f, 0.158f, -0.028f),
            at(0.01f, 0.01f, 0.01f));
    addPart(body, "EyeRight", PrimitiveType::Sphere, kEyes, at(0.011f, 0.158f, -0.028f),
            at(0.01f, 0.01f, 0.01f));
    addPart(body, "Smile", PrimitiveType::Box, Color::fromBytes(192, 57, 43), at(0, 0.14f, -0.029f),
            at(0.016f, 0.004f, 0.003f));
    return person;
}

// At height 1 the box is 2.6 wide, 5.2 high and 2.08 deep, a little more than the body. Nothing
// but the look's height sizes it, so pass the look the person was built with.
engine::BoxCollider& makePersonTappable(Figure person, const Look& look) {
    return makeTappable(person, Vec3{0.1f, 0.2f, 0.08f} * (look.height * kPersonScale));
}

// The bunny has one fixed size. Its belly touches the page at 0.6 - 0.6 = 0 and its ears end near
// 2.2 + 0.4 = 2.6, which is the height a tap box has to cover.
Figure addBunny(engine::SceneObject& parent, const std::string& name, Vec3 position, float yawDegrees) {
    Figure bunny = addFigureRoot(parent, name, position, yawDegrees);
    const Color fur = Color::white();
    const Color pink = Color::fromBytes(253, 121, 168);
    addPart(bunny.body, "Belly", PrimitiveType::Sphere, fur, {0, 0.6f, 0}, {1.2f, 1.2f, 1.4f});
    addPart(bunny.body, "Head", PrimitiveType::Sphere, fur, {0, 1.5f, -0.4f}, {0.9f, 0.9f, 0.9f});
    addPart(bunny.body, "EarLeft", PrimitiveType::Capsule, fur, {-0.24f, 2.2f, -0.3f}, {0.28f, 0.8f, 0.2f},
            {0, 0, 10});
    addPart(bunny.body, "EarRight", PrimitiveType::Capsule, fur, {0.24f, 2.2f, -0.3f}, {0.28f, 0.8f, 0.2f},
            {0, 0, -10});
    addPart(bunny.body, "Nose", PrimitiveType::Sphere, pink, {0, 1.44f, -0.86f}, {0.2f, 0.16f, 0.16f});
    addPart(bunny.body, "EyeLeft", PrimitiveType::Sphere, kEyes, {-0.2f, 1.64f, -0.8f},
            {0.14f, 0.14f, 0.14f});
    addPart(bunny.body, "EyeRight", PrimitiveType::Sphere, kEyes, {0.2f, 1.64f, -0.8f},
            {0.14f, 0.14f, 0.14f});
    addPart(bunny.body, "Tail", PrimitiveType::Sphere, fur, {0, 0.6f, 0.72f}, {0.4f, 0.4f, 0.4f});
    return bunny;
}

// The body runs along x with the head at the +x end, so at yaw 0 the reader sees the horse from
// the side. That is why it has a single eye, placed just outside the near face of the head.
Figure addHorse(engine::SceneObject& parent, const std::string& name, Vec3 position, float yawDegrees) {
    Figure horse = addFigureRoot(parent, name, position, yawDegrees);
    const Color coat = Color::fromBytes(160, 100, 60);
    const Color mane = Color::fromBytes(70, 40, 20);
    // A horse stands as tall as a child at the shoulder's height plus its head.
    constexpr float k = 32.f;
    // No capture is needed here because k is a compile-time constant, unlike the factor in
    // addPerson, which depends on the look.
    const auto at = [](float x, float y, float z) { return Vec3{x * k, y * k, z * k}; };
    engine::SceneObject& b = horse.body;
    addPart(b, "Barrel", PrimitiveType::Capsule, coat, at(0, 0.1f, 0), at(0.055f, 0.11f, 0.05f), {0, 0, 90});
    for (int i = 0; i < 4; ++i) {
        // The first two legs stand at the tail end and the last two at the head end, with odd ones
        // on the far side. Leg 1, for example, lands at x = -1.12, z = 0.448 after scaling.
        const float x = i < 2 ? -0.035f : 0.035f;
        const float z = i % 2 ? 0.014f : -0.014f;
        addPart(b, "Leg" + std::to_string(i), PrimitiveType::Cylinder, coat, at(x, 0.04f, z),
                at(0.013f, 0.08f, 0.013f));
    }
    addPart(b, "Neck", PrimitiveType::Capsule, coat, at(0.055f, 0.14f, 0), at(0.025f, 0.06f, 0.025f),
            {0, 0, -30});
    addPart(b, "Head", PrimitiveType::Box, coat, at(0.075f, 0.17f, 0), at(0.05f, 0.025f, 0.025f),
            {0, 0, -20});
    addPart(b, "Mane", PrimitiveType::Box, mane, at(0.048f, 0.145f, 0), at(0.01f, 0.05f, 0.012f),
            {0, 0, -30});
    addPart(b, "Tail", PrimitiveType::Capsule, mane, at(-0.062f, 0.095f, 0), at(0.012f, 0.05f, 0.012f),
            {0, 0, 25});
    addPart(b, "Eye", PrimitiveType::Sphere, kEyes, at(0.085f, 0.177f, -0.013f), at(0.006f, 0.006f, 0.006f));
    return horse;
}

// Size multiplies offsets as well as dimensions, so the pieces stay joined at any size. At size 1
// the crown ends at 0.7 + 0.6 = 1.3.
Figure addTopHat(engine::SceneObject& parent, const std::string& name, Vec3 position, float size) {
    Figure hat = addFigureRoot(parent, name, position);
    const Color black = Color::fromBytes(45, 52, 54);
    addPart(hat.body, "Brim", PrimitiveType::Cylinder, black, Vec3{0, 0.06f, 0} * size,
            Vec3{1.8f, 0.12f, 1.8f} * size);
    addPart(hat.body, "Crown", PrimitiveType::Cylinder, black, Vec3{0, 0.7f, 0} * size,
            Vec3{1.2f, 1.2f, 1.2f} * size);
    // A touch wider than the crown, 1.24 against 1.2, so the red ring stays visible. It starts at
    // 0.12, right on top of the brim.
    addPart(hat.body, "Band", PrimitiveType::Cylinder, Color::fromBytes(214, 48, 49),
            Vec3{0, 0.24f, 0} * size, Vec3{1.24f, 0.24f, 1.24f} * size);
    return hat;
}

}  // namespace content::pages
