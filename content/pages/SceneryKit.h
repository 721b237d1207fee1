#pragma once

#include <string>

#include "content/pages/PageKit.h"

// Scenery that several story pages share: trees, clouds, flower beds.
namespace content::pages {

inline const engine::Color kLeaf = engine::Color::fromBytes(0, 184, 148);
inline const engine::Color kBark = engine::Color::fromBytes(139, 90, 43);

void addTree(engine::SceneObject& parent, const std::string& name, engine::Vec3 position, float size = 1);
void addCloud(engine::SceneObject& parent, const std::string& name, engine::Vec3 position);
// A row of small flowers in a patch of grass.
void addFlowerBed(engine::SceneObject& parent, const std::string& name, engine::Vec3 position);

// Unseen walls round the page's edges, a floor and a lid `height` above it, that taps go
// through: things that fly about the page stay over it.
void addPageWalls(engine::SceneObject& parent, const std::string& name, float height);

}  // namespace content::pages
