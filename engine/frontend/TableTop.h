#pragma once

#include "engine/frontend/DrawList.h"

namespace engine {

// The camera picture while no page is in view: a plain, light wooden table top (always the
// same pixels for the same size).
TextureHandle makeTableTop(int width = 270, int height = 480);

}  // namespace engine
