/*
 * Describes people by a few colours, a height and two flags, offers presets for the recurring
 * ones, and declares the builders that place them, the animals and a hat on a page. A page picks a
 * look, builds the person with it, and passes the same look again for the tap box.
 */
#pragma once

#include <string>

#include "content/pages/PageKit.h"

// The book's characters, built from simple meshes. Each stands on the page at its position,
// facing the reader (towards −z), a little over a quarter of the page's width tall at height 1.
namespace content::pages {

// The presets fill this by position, so the order of the fields matters. The first four are all
// colours, and swapping two of them would still compile while mixing up everyone's clothes.
struct Look {
    engine::Color skin;
    engine::Color shirt;
    engine::Color trousers;
    engine::Color hair;
    // Multiplies the whole body, not just its length, and the tap box with it. Zero would shrink
    // the person to nothing.
    float height = 1;
    // Adds a flat box of hair behind the head.
    bool longHair = false;
    bool tie = false;
};

// Being inline, each preset is one object shared by all the sources that include this header.
// Omitted trailing fields keep their defaults.
inline const Look kOren{engine::Color::fromBytes(255, 214, 170), engine::Color::fromBytes(231, 76, 60),
                        engine::Color::fromBytes(52, 73, 94), engine::Color::fromBytes(110, 70, 40)};
inline const Look kFelix{engine::Color::fromBytes(241, 194, 150), engine::Color::fromBytes(46, 204, 113),
                         engine::Color::fromBytes(44, 62, 80), engine::Color::fromBytes(241, 196, 15)};
inline const Look kMira{engine::Color::fromBytes(198, 134, 66), engine::Color::fromBytes(155, 89, 182),
                        engine::Color::fromBytes(52, 73, 94), engine::Color::fromBytes(40, 30, 30), 0.95f, true};
// The height of 1 is spelled out just to reach the long hair flag after it.
inline const Look kLenore{engine::Color::fromBytes(255, 220, 185), engine::Color::fromBytes(26, 188, 156),
                          engine::Color::fromBytes(41, 128, 185), engine::Color::fromBytes(211, 84, 0), 1, true};
inline const Look kWexley{engine::Color::fromBytes(141, 85, 36), engine::Color::fromBytes(230, 126, 34),
                          engine::Color::fromBytes(44, 62, 80), engine::Color::fromBytes(30, 30, 30)};
inline const Look kDario{engine::Color::fromBytes(224, 172, 105), engine::Color::fromBytes(241, 196, 15),
                         engine::Color::fromBytes(192, 57, 43), engine::Color::fromBytes(80, 50, 30), 1.05f};
// The tallest preset, so his tap box grows to 5.2 * 1.3 = 6.76 units high.
inline const Look kBarnaby{engine::Color::fromBytes(250, 210, 180), engine::Color::fromBytes(99, 110, 114),
                           engine::Color::fromBytes(45, 52, 54), engine::Color::fromBytes(180, 180, 180), 1.3f,
                           false, true};

Figure addPerson(engine::SceneObject& parent, const std::string& name, const Look& look, engine::Vec3 position,
                 float yawDegrees = 0);
// A box collider that fits a person of that look.
engine::BoxCollider& makePersonTappable(Figure person, const Look& look);

Figure addBunny(engine::SceneObject& parent, const std::string& name, engine::Vec3 position, float yawDegrees = 0);
Figure addHorse(engine::SceneObject& parent, const std::string& name, engine::Vec3 position, float yawDegrees = 0);
Figure addTopHat(engine::SceneObject& parent, const std::string& name, engine::Vec3 position, float size = 1);

}  // namespace content::pages
