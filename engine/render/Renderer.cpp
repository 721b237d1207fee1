/*
 * Keeps a renderer's materials and copies one only when a caller asks to change it. `owned_` runs
 * parallel to `materials_` and must change with it, since it decides whether the next request
 * copies. After a copy, the shared getters return that copy too.
 */
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_.front() = std::move(material);
        owned_.front() = false;
    }
}

Material* Renderer::material() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    if (!owned_.front()) {
        // Copied once; later calls return the same material until the slot is replaced.
        materials_.front() = std::make_shared<Material>(*materials_.front());
        owned_.front() = true;
    }
    return materials_.front().get();
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (materials_[i] && !owned_[i]) {
            materials_[i] = std::make_shared<Material>(*materials_[i]);
            owned_[i] = true;
        }
        // Empty slots give null, so indices match those of sharedMaterials().
        out.push_back(materials_[i].get());
    }
    return out;
}

Color Renderer::targetColor() const {
    const auto shared = sharedMaterial();
    return shared ? shared->color : Color::white();
}

void Renderer::setTargetColor(Color color) {
    // Going through material() keeps an animated colour from tinting other users of the asset.
    if (Material* own = material()) own->color = color;
}

}  // namespace engine
