#pragma once

namespace engine {

// How a material's colour meets what is already drawn: mixed by its alpha (see-through where
// alpha < 1), or added on top, so that glows and sparks brighten what lies behind them.
enum class BlendMode { Alpha, Additive };

}  // namespace engine
