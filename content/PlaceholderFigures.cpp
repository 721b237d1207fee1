/*
 * Creates a named child object and gives it a local position and scale, a primitive mesh and a
 * coloured material.
 */
#include "content/PlaceholderFigures.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::SceneObject& addFigure(engine::SceneObject& parent, const std::string& name, engine::PrimitiveType mesh,
                               engine::Color color, engine::Vec3 position, engine::Vec3 scale) {
    engine::SceneObject& figure = parent.createChild(name);
    figure.transform().setLocalPosition(position);
    figure.transform().setLocalScale(scale);
    auto& renderer = figure.addComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    // A new material per call, named after the figure ("Ball" gives "BallMaterial"), so
    // recolouring one figure leaves the others alone.
    renderer.setSharedMaterial(std::make_shared<engine::Material>(name + "Material", color));
    return figure;
}

}  // namespace content
