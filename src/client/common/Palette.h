#pragma once

#include "engine/Color.h"

namespace zizovu {

/// Text on paper.
constexpr Color ink = rgb(0x51360c);
/// Whatever darkens the screen. Nothing in this world is black.
constexpr Color night = rgb(0x231440);
/// How much a dialog's backdrop darkens.
constexpr float backdrop_opacity = 210;

} // namespace zizovu
