// The party favours the launchers shoot, and the bursts they leave behind.
#include <string>

#include "content/pages/Characters.h"
#include "content/pages/PageKit.h"
#include "content/pages/PartyPopperParts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Tags.h"
#include "engine/render/ParticleSystem.h"
#include "page/DestroyAfter.h"
#include "partypopper/DestroyPie.h"
#include "partypopper/PieFlight.h"

namespace content::pages::partypopper {

namespace {

using engine::Prefab;
using engine::SceneObject;

// Favours fall three times as fast as the page's gravity alone would pull them, so that a throw
// high enough to see lands again by the time its favour pops.
constexpr float kGravityScale = 3;
// Up out of the page and on up it, high enough to catch above the launchers.
constexpr engine::Vec3 kThrow{0, 18, 6};
// Taps land generously: a child's finger is big next to a flying cupcake.
constexpr float kTapRadius = 2.2f;
// Favours are modelled about two units across and shown larger, to be seen from a phone's height.
constexpr float kFavourScale = 1.3f;

// One burst of coloured dots from the spot, falling as they fade.
void addDots(SceneObject& parent, const std::string& name, Color color, int count, float speed,
             float gravity) {
    auto& dots = parent.createChild(name).addComponent<engine::ParticleSystem>();
    dots.duration = 0.5f;
    dots.loop = false;
    dots.startLifetime = 0.8f;
    dots.startSpeed = speed;
    dots.startSize = 1.0f;
    dots.startColor = color;
    dots.gravityModifier = gravity;
    dots.rateOverTime = 0;
    dots.bursts = {{0, count}};
    dots.shapeRadius = 0.5f;
    dots.maxParticles = count;
}

Prefab burst(const std::string& name, std::vector<Color> colors, float speed, float gravity) {
    return {name, [colors, speed, gravity](SceneObject& root) {
                root.setTag(std::string(engine::Tags::partyParticles));
                for (std::size_t i = 0; i < colors.size(); ++i)
                    addDots(root, "Dots" + std::to_string(i), colors[i], 18, speed, gravity);
                root.addComponent<DestroyAfter>();
            }};
}

const Prefab& confettiBurst() {
    static const Prefab prefab = burst("Confetti",
                                       {Color::fromBytes(253, 203, 110), Color::fromBytes(253, 121, 168),
                                        Color::fromBytes(116, 185, 255), Color::fromBytes(85, 239, 196)},
                                       9, 1.2f);
    return prefab;
}
const Prefab& missedBurst() {
    static const Prefab prefab =
        burst("Puff", {Color::fromBytes(178, 190, 195), Color::fromBytes(99, 110, 114)}, 4, 0.2f);
    return prefab;
}
const Prefab& heartBurst() {
    static const Prefab prefab =
        burst("HeartSparkles", {Color::fromBytes(255, 118, 117), Color::fromBytes(255, 234, 167)}, 7, 0.5f);
    return prefab;
}

// What every favour carries: its tag, a tap-sized trigger, its flight and the pop timer with its
// bursts.
SceneObject& favourRoot(SceneObject& root, std::string_view tag, int points, float spin) {
    root.setTag(std::string(tag));
    auto& collider = root.addComponent<engine::SphereCollider>();
    collider.setRadius(kTapRadius);
    collider.setTrigger(true);
    auto& flight = root.addComponent<PieFlight>();
    flight.launchVelocity = kThrow;
    flight.gravityScale = kGravityScale;
    flight.maxSpin = spin;
    auto& pie = root.addComponent<DestroyPie>();
    pie.pointsToAdd = points;
    pie.hitParticle = confettiBurst();
    pie.missedParticle = missedBurst();
    pie.livesParticle = heartBurst();
    SceneObject& look = root.createChild(kBody);
    look.transform().setLocalScale(Vec3::one() * kFavourScale);
    return look;
}

void creamPie(SceneObject& root) {
    SceneObject& body = favourRoot(root, engine::Tags::pie, 1, 170);
    addPart(body, "Tin", PrimitiveType::Cylinder, Color::fromBytes(225, 177, 44), {0, -0.2f, 0},
            {2.2f, 0.25f, 2.2f});
    addPart(body, "Cream", PrimitiveType::Sphere, Color::fromBytes(255, 250, 240), {0, 0.1f, 0},
            {2, 0.7f, 2});
    addPart(body, "Cherry", PrimitiveType::Sphere, Color::fromBytes(214, 48, 49), {0, 0.55f, 0},
            {0.5f, 0.5f, 0.5f});
}

void partyHat(SceneObject& root) {
    SceneObject& body = favourRoot(root, engine::Tags::pie, 1, 170);
    const Color purple = Color::fromBytes(162, 155, 254);
    const Color yellow = Color::fromBytes(253, 203, 110);
    addPart(body, "Brim", PrimitiveType::Cylinder, purple, {0, -0.7f, 0}, {1.8f, 0.25f, 1.8f});
    addPart(body, "Band", PrimitiveType::Cylinder, yellow, {0, -0.25f, 0}, {1.3f, 0.25f, 1.3f});
    addPart(body, "Middle", PrimitiveType::Cylinder, purple, {0, 0.2f, 0}, {0.85f, 0.25f, 0.85f});
    addPart(body, "Tip", PrimitiveType::Cylinder, yellow, {0, 0.6f, 0}, {0.45f, 0.2f, 0.45f});
    addPart(body, "Pompom", PrimitiveType::Sphere, Color::white(), {0, 0.95f, 0}, {0.55f, 0.55f, 0.55f});
}

void cupcake(SceneObject& root) {
    SceneObject& body = favourRoot(root, engine::Tags::pie, 2, 170);
    addPart(body, "Paper", PrimitiveType::Cylinder, Color::fromBytes(116, 185, 255), {0, -0.4f, 0},
            {1.4f, 0.45f, 1.4f});
    addPart(body, "Frosting", PrimitiveType::Sphere, Color::fromBytes(253, 121, 168), {0, 0.25f, 0},
            {1.8f, 1.1f, 1.8f});
    addPart(body, "Sprinkle", PrimitiveType::Box, Color::fromBytes(85, 239, 196), {0.4f, 0.7f, -0.3f},
            {0.35f, 0.1f, 0.1f}, {0, 30, 20});
    addPart(body, "Cherry", PrimitiveType::Sphere, Color::fromBytes(214, 48, 49), {0, 0.9f, 0},
            {0.45f, 0.45f, 0.45f});
}

void giftBox(SceneObject& root) {
    SceneObject& body = favourRoot(root, engine::Tags::pie, 2, 170);
    const Color gold = Color::fromBytes(253, 203, 110);
    addPart(body, "Box", PrimitiveType::Box, Color::fromBytes(0, 184, 148), {0, 0, 0}, {1.6f, 1.6f, 1.6f});
    addPart(body, "RibbonA", PrimitiveType::Box, gold, {0, 0, 0}, {0.35f, 1.65f, 1.65f});
    addPart(body, "RibbonB", PrimitiveType::Box, gold, {0, 0, 0}, {1.65f, 1.65f, 0.35f});
    addPart(body, "BowLeft", PrimitiveType::Sphere, gold, {-0.3f, 0.95f, 0}, {0.55f, 0.35f, 0.35f});
    addPart(body, "BowRight", PrimitiveType::Sphere, gold, {0.3f, 0.95f, 0}, {0.55f, 0.35f, 0.35f});
}

void candy(SceneObject& root) {
    SceneObject& body = favourRoot(root, engine::Tags::pie, 3, 280);
    const Color wrapper = Color::fromBytes(255, 234, 167);
    addPart(body, "Sweet", PrimitiveType::Sphere, Color::fromBytes(225, 112, 85), {0, 0, 0},
            {1.4f, 1.4f, 1.4f});
    addPart(body, "Stripe", PrimitiveType::Sphere, Color::white(), {0, 0, 0}, {0.5f, 1.45f, 1.45f});
    addPart(body, "WrapLeft", PrimitiveType::Box, wrapper, {-1.05f, 0, 0}, {0.6f, 0.9f, 0.2f}, {0, 0, 15});
    addPart(body, "WrapRight", PrimitiveType::Box, wrapper, {1.05f, 0, 0}, {0.6f, 0.9f, 0.2f}, {0, 0, -15});
}

void heart(SceneObject& root) {
    // Turned to face the reader's camera, and thrown without a tumble so it reads as a heart.
    SceneObject& body = favourRoot(root, engine::Tags::life, 0, 0);
    body.transform().setLocalEulerAngles({60, 0, 0});
    const Color red = Color::fromBytes(232, 65, 24);
    addPart(body, "LobeLeft", PrimitiveType::Sphere, red, {-0.45f, 0.25f, 0}, {1.1f, 1.1f, 0.7f});
    addPart(body, "LobeRight", PrimitiveType::Sphere, red, {0.45f, 0.25f, 0}, {1.1f, 1.1f, 0.7f});
    addPart(body, "Point", PrimitiveType::Box, red, {0, -0.3f, 0}, {1.05f, 1.05f, 0.65f}, {0, 0, 45});
}

void barnaby(SceneObject& root) {
    SceneObject& body = favourRoot(root, engine::Tags::barnaby, 0, 80);
    // The principal, small enough to fly, leaning back to look at the reader.
    Figure principal = addPerson(body, "Principal", kBarnaby, {0, -1.1f, 0});
    principal.root.transform().setLocalScale(Vec3::one() * 0.55f);
    principal.root.transform().setLocalEulerAngles({-30, 0, 0});
}

Prefab favour(const std::string& name, void (*build)(SceneObject&)) {
    return {name, build};
}

}  // namespace

std::vector<engine::Prefab> favourTemplates() {
    return {favour("CreamPie", creamPie), favour("PartyHat", partyHat), favour("Cupcake", cupcake),
            favour("GiftBox", giftBox),   favour("Candy", candy),       favour("Heart", heart),
            favour("Barnaby", barnaby)};
}

}  // namespace content::pages::partypopper
