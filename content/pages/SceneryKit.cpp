/*
 * Builds simple scenery beneath a parent object. Each function creates one named child and hangs
 * its pieces on it in local coordinates, so moving that child moves the whole item. The trees,
 * clouds and flower beds are drawn parts without colliders added here, while the walls are the
 * reverse: colliders on bare objects, centred on the parent's origin.
 */
#include "content/pages/SceneryKit.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"

namespace content::pages {

// Offsets and sizes are both scaled, so the trunk's foot stays at 0 for any size: its centre is at
// half its height, 1.2 of 2.4.
void addTree(engine::SceneObject& parent, const std::string& name, Vec3 position, float size) {
    engine::SceneObject& tree = parent.createChild(name);
    tree.transform().setLocalPosition(position);
    addPart(tree, "Trunk", PrimitiveType::Cylinder, kBark, Vec3{0, 1.2f, 0} * size,
            Vec3{0.6f, 2.4f, 0.6f} * size);
    addPart(tree, "Crown", PrimitiveType::Sphere, kLeaf, Vec3{0, 3.4f, 0} * size,
            Vec3{2.8f, 2.6f, 2.8f} * size);
}

void addCloud(engine::SceneObject& parent, const std::string& name, Vec3 position) {
    engine::SceneObject& cloud = parent.createChild(name);
    cloud.transform().setLocalPosition(position);
    // The puffs are 0.8 apart and 1.2 wide, so neighbours overlap by 0.4 and read as one cloud.
    for (int i = 0; i < 3; ++i)
        addPart(cloud, "Puff" + std::to_string(i), PrimitiveType::Sphere, Color::white(),
                {-0.8f + 0.8f * float(i), i == 1 ? 0.24f : 0, 0}, {1.2f, 0.9f, 0.8f});
}

void addFlowerBed(engine::SceneObject& parent, const std::string& name, Vec3 position) {
    engine::SceneObject& bed = parent.createChild(name);
    bed.transform().setLocalPosition(position);
    addPart(bed, "Grass", PrimitiveType::Cylinder, Color::fromBytes(85, 239, 196), {0, 0.04f, 0},
            {5, 0.08f, 2});
    const Color petals[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(253, 203, 110),
                            Color::fromBytes(162, 155, 254), Color::fromBytes(253, 121, 168)};
    for (int i = 0; i < 4; ++i) {
        const float x = -1.8f + 1.2f * float(i);
        addPart(bed, "Stem" + std::to_string(i), PrimitiveType::Cylinder, kLeaf, {x, 0.5f, 0},
                {0.1f, 1, 0.1f});
        addPart(bed, "Flower" + std::to_string(i), PrimitiveType::Sphere, petals[i], {x, 1.05f, 0},
                {0.5f, 0.3f, 0.5f});
    }
}

void addPageWalls(engine::SceneObject& parent, const std::string& name, float height) {
    engine::SceneObject& box = parent.createChild(name);
    struct Wall {
        const char* name;
        Vec3 centre;
        Vec3 size;
    };
    const float middle = height / 2;
    // Inner faces lie at x -10 and 10, z -14 and 14, y 0 and `height`. The slabs are 1 thick and
    // overlap at the corners, leaving no gap to slip through.
    const Wall walls[] = {
        {"Left", {-10.5f, middle, 0}, {1, height, 30}}, {"Right", {10.5f, middle, 0}, {1, height, 30}},
        {"Near", {0, middle, -14.5f}, {22, height, 1}}, {"Far", {0, middle, 14.5f}, {22, height, 1}},
        {"Floor", {0, -0.5f, 0}, {22, 1, 30}},          {"Lid", {0, height + 0.5f, 0}, {22, 1, 30}}};
    for (const Wall& wall : walls) {
        engine::SceneObject& side = box.createChild(wall.name);
        side.transform().setLocalPosition(wall.centre);
        side.setLayer(engine::Layers::IgnoreRaycast);
        side.addComponent<engine::BoxCollider>().setSize(wall.size);
    }
}

}  // namespace content::pages
