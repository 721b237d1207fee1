/*
 * Turns the engine's live objects into a flat DrawList that a renderer can draw without knowing
 * the scene. collect() empties the list, fills it with the main camera's view of the world, then
 * adds the screen overlay if wanted. The caller must set the list's width and height first,
 * because the camera's aspect and the overlay's layout both follow them. Textures go through the
 * shared `pictures_`, which is pruned once both passes have made their requests.
 */
#include "engine/frontend/SceneCollector.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

PrimitiveShape shapeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return PrimitiveShape::Box;
        case PrimitiveType::Sphere: return PrimitiveShape::Sphere;
        case PrimitiveType::Cylinder: return PrimitiveShape::Cylinder;
        case PrimitiveType::Plane: return PrimitiveShape::Plane;
        case PrimitiveType::Quad: return PrimitiveShape::Quad;
        case PrimitiveType::Capsule: return PrimitiveShape::Capsule;
    }
    // Reached only for a value outside the enumerators.
    return PrimitiveShape::Box;
}

// The part of its texture a sprite shows.
UvRect uvOf(const Sprite& sprite) {
    // A missing or zero-sized texture yields the default UvRect, which also keeps the divisions
    // below from dividing by zero.
    if (!sprite.texture || sprite.texture->width() <= 0 || sprite.texture->height() <= 0) return {};
    const auto w = static_cast<float>(sprite.texture->width()), h = static_cast<float>(sprite.texture->height());
    // A sprite from x = 64 to 128 in a texture 256 wide gets u from 0.25 to 0.5.
    return {sprite.rect.x / w, sprite.rect.y / h, sprite.rect.xMax() / w, sprite.rect.yMax() / h};
}

ScreenRect screenRectOf(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Only the font size is scaled; line spacing is passed on as it is.
TextStyle styleOf(const TextFields& text, Color color, float scale) {
    TextStyle style;
    style.fontSize = text.fontSize * scale;
    style.lineSpacing = text.lineSpacing;
    style.alignment = text.alignment;
    style.color = color;
    style.wrap = text.wordWrap;
    return style;
}

}  // namespace

void SceneCollector::collect(Engine& engine, DrawList& list, bool withOverlay) {
    // The vectors are cleared rather than the list replaced, so its size and background survive.
    // The clear colour also stays from the last picture when there is no main camera.
    list.meshes.clear();
    list.sprites.clear();
    list.particles.clear();
    list.texts.clear();
    list.ui.clear();
    list.camera.reset();
    collectWorld(engine, list);
    if (withOverlay) collectOverlay(engine, list);
    pictures_.prune();
}

std::optional<DrawCamera> SceneCollector::mainCameraView(Engine& engine, DrawList& list) {
    const Camera* camera = Camera::main(engine);
    // A list without area has no aspect ratio, so it gets no camera, just like a scene without a
    // main one. Otherwise the clear colour is written to the list as a side effect.
    if (!camera || list.width <= 0 || list.height <= 0) return std::nullopt;
    list.clearColor = camera->backgroundColor;
    // The list's screen decides the shape, whatever size the engine's screen has.
    const float aspect = static_cast<float>(list.width) / static_cast<float>(list.height);
    const Mat4 projection =
        camera->orthographic
            ? Mat4::orthographic(camera->orthographicSize, aspect, camera->nearClipPlane, camera->farClipPlane)
            : Mat4::perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane);
    return DrawCamera{camera->worldToCameraMatrix(), projection};
}

DrawMaterial SceneCollector::drawMaterialOf(const Material& m) {
    DrawMaterial d;
    d.color = m.drawnColor();
    d.texture = pictures_.get(m.mainTexture);
    d.lit = m.lit;
    d.tiling = m.textureScale;
    d.offset = m.textureOffset;
    d.blend = m.blendMode;
    return d;
}

void SceneCollector::collectWorld(Engine& engine, DrawList& list) {
    list.camera = mainCameraView(engine, list);
    // Without a camera no world object is collected, though collect() still goes on to the
    // overlay.
    if (!list.camera) return;
    // The pointer can be followed without a check, because mainCameraView() returns a view only
    // when a main camera exists.
    const int mask = Camera::main(engine)->cullingMask;
    const auto seen = [mask](const Component& c) {
        const int layer = c.object().layer();
        // Mask 5 (binary 101) shows layers 0 and 2. Layers outside 0 to 31 have no bit and are
        // always seen; testing them first also avoids an undefined shift.
        return layer < 0 || layer > 31 || ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    };

    // Every material slot draws: slot i covers part i of the mesh (a box's top and sides, then
    // its bottom), and slots past the mesh's parts draw its last part again, over it.
    const auto addMesh = [&](Renderer& renderer, PrimitiveType type) {
        if (!seen(renderer)) return;
        const Mat4 world = renderer.transform().localToWorldMatrix();
        const auto& slots = renderer.sharedMaterials();
        // A renderer without slots still draws once, with the default material.
        if (slots.empty()) {
            list.meshes.push_back({shapeOf(type), world});
            return;
        }
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            MeshDraw draw{shapeOf(type), world};
            // A lone slot leaves `submesh` at its default: naming part 0 would restrict a box to
            // its top and sides.
            if (slots.size() > 1) draw.submesh = static_cast<int>(slot);
            // An empty slot keeps the default material, so its part is drawn all the same.
            if (const std::shared_ptr<Material>& m = slots[slot]) draw.material = drawMaterialOf(*m);
            list.meshes.push_back(std::move(draw));
        }
    };
    for (MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>()) addMesh(*r, r->mesh);
    for (SkinnedMeshRenderer* r : engine.findObjectsOfType<SkinnedMeshRenderer>()) addMesh(*r, r->mesh);

    for (SpriteRenderer* r : engine.findObjectsOfType<SpriteRenderer>()) {
        if (!r->sprite || !seen(*r)) continue;
        SpriteDraw draw{r->transform().localToWorldMatrix(), r->sprite->worldSize(), r->sprite->pivot, r->color};
        draw.texture = pictures_.get(r->sprite->texture);
        draw.uv = uvOf(*r->sprite);
        draw.flipX = r->flipX;
        draw.flipY = r->flipY;
        draw.sortingOrder = r->sortingOrder;
        list.sprites.push_back(std::move(draw));
    }

    for (ParticleSystem* p : engine.findObjectsOfType<ParticleSystem>()) {
        if (p->particles().empty() || !seen(*p)) continue;
        ParticleBatch batch;
        batch.texture = pictures_.get(p->texture);
        batch.sortingOrder = p->sortingOrder;
        // The system's own texture and sorting order are the starting values. A renderer component
        // on the same object replaces the order, and its material replaces the texture only if it
        // has one. A disabled component hides the whole system, while a system without any
        // component is drawn untinted.
        Color tint = Color::white();
        if (const auto* renderer = p->object().getComponent<ParticleSystemRenderer>()) {
            if (!renderer->enabled()) continue;
            batch.sortingOrder = renderer->sortingOrder;
            batch.horizontal = renderer->renderMode == ParticleRenderMode::HorizontalBillboard;
            const Vec3 scale = renderer->transform().lossyScale();
            // Horizontal billboards lie flat on the ground plane, so their second side follows the
            // z scale instead of y.
            batch.scale = {scale.x, batch.horizontal ? scale.z : scale.y};
            if (const std::shared_ptr<Material> m = renderer->sharedMaterial()) {
                if (m->mainTexture) batch.texture = pictures_.get(m->mainTexture);
                batch.blend = m->blendMode;
                tint = m->drawnColor();
            }
        }
        batch.particles.reserve(p->particles().size());
        // The material's colour is multiplied into each particle here, since the batch carries no
        // tint. The size goes in unscaled, with the scale kept once per batch.
        for (const ParticleSystem::Particle& q : p->particles())
            batch.particles.push_back({p->worldPosition(q), q.size, q.rotationDegrees, q.color * tint});
        list.particles.push_back(std::move(batch));
    }

    for (Text3D* t : engine.findObjectsOfType<Text3D>()) {
        if (t->text.empty() || !seen(*t)) continue;
        list.texts.push_back({t->transform().localToWorldMatrix(), t->text, t->boxSize, styleOf(*t, t->color, 1 / Text3D::kPointsPerUnit)});  // drawn at its em size
    }
}

void SceneCollector::collectOverlay(Engine& engine, DrawList& list) {
    // Images and labels go into the one `ui` list in the order they are visited, so that order has
    // to be kept for later graphics to cover earlier ones. Graphics of other kinds add nothing.
    const Vec2 screen{static_cast<float>(list.width), static_cast<float>(list.height)};
    for (Graphic* g : UiRaycaster::graphicsInDrawOrder(engine)) {
        const RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        const Rect onScreen = rt->screenRect(screen);
        if (auto* image = dynamic_cast<Image*>(g)) {
            UiImageDraw draw{screenRectOf(onScreen), image->drawnColor()};
            if (image->sprite) {
                draw.texture = pictures_.get(image->sprite->texture);
                draw.uv = uvOf(*image->sprite);
                if (image->preserveAspect && image->sprite->rect.height > 0 && draw.rect.height > 0) {
                    // Fit the picture inside the rectangle, centred.
                    const float aspect = image->sprite->rect.width / image->sprite->rect.height;
                    // A square sprite in a 200 × 100 rectangle gets w = min(200, 100) = 100 and h
                    // = 100, and moves 50 to the right.
                    const float w = std::min(draw.rect.width, draw.rect.height * aspect);
                    const float h = w / aspect;
                    draw.rect = {draw.rect.x + (draw.rect.width - w) / 2, draw.rect.y + (draw.rect.height - h) / 2, w, h};
                }
            }
            // The fill comes after the aspect fit, so it is a fraction of the fitted picture.
            // Rectangle and texture range shrink together, which crops the picture instead of
            // squeezing it: a fill of 0.25 on a width of 200 shows the first quarter of the u
            // range, 50 wide.
            const float fill = std::clamp(image->fillAmount, 0.f, 1.f);
            if (image->fillMethod == Image::FillMethod::Horizontal) {
                draw.rect.width *= fill;
                draw.uv.u1 = draw.uv.u0 + (draw.uv.u1 - draw.uv.u0) * fill;
            } else if (image->fillMethod == Image::FillMethod::Vertical) {
                draw.rect.height *= fill;
                draw.uv.v1 = draw.uv.v0 + (draw.uv.v1 - draw.uv.v0) * fill;
            }
            list.ui.push_back(draw);
        } else if (auto* label = dynamic_cast<Label*>(g)) {
            if (label->text.empty()) continue;
            // Canvas units to pixels, including the scales of the label and its parents.
            const Rect local = rt->rect(screen);
            const Canvas* canvas = rt->canvas();
            // A label 50 high in canvas units and 100 high on screen has scale 2, so font size 24
            // becomes 48 pixels. A label of no height offers no ratio and takes its canvas's
            // factor, or 1 without a canvas.
            const float scale = local.height > 0 ? onScreen.height / local.height
                                : canvas                 ? canvas->scaleFactor(screen)
                                                         : 1.f;
            list.ui.push_back(UiLabelDraw{screenRectOf(onScreen), label->text,
                                          styleOf(*label, label->drawnColor(), scale)});
        }
    }
}

}  // namespace engine
