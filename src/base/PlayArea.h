#pragma once

#include "core/Geometry.h"

namespace zizovu {

class Engine;

/// The play area, in which every screen lays out. It is centred in the design area.
constexpr Size winSize{480, 800};

/// The design area for a window of that many pixels: of the window's own shape, and never smaller than the play area.
Size designSizeFor(Size frame);

/// A point of the play area, counted from the corner of the full screen.
Vec2 get_offset_point(const Engine& engine, Vec2 point);
/// A point of the full screen, counted from the corner of the play area.
Vec2 get_reset_point(const Engine& engine, Vec2 point);
/// The full screen, in the play area's coordinates.
Rect fullScreen(const Engine& engine);

} // namespace zizovu
