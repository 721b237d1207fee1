#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/Material.h"

namespace engine {

// Base of the components that draw their object. Materials are shared (sharedMaterial(),
// the content's asset) until material() is asked for: then the renderer gets its own copy, so
// changing it leaves every other user of the asset alone.
class Renderer : public Component, public ColorTarget {
public:
    int sortingOrder = 0;  // drawing order among transparent things; higher is drawn on top

    // The first material.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of the first material (made on first use; none without materials).
    Material* material();
    // Replaces the first material (a fresh copy is not made: the renderer uses the one given).
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Own copies of every material.
    std::vector<Material*> materials();

    Color targetColor() const override;
    void setTargetColor(Color color) override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // materials_[i] is this renderer's own copy
};

}  // namespace engine
