#pragma once

#include "engine/ColorLayer.h"
#include "engine/Sprite.h"

/// Darkening, graying, flashing and blurring.
namespace zizovu {

/// A dark layer over the full screen, for a parent that lies on the play area.
std::unique_ptr<ColorLayer> create_shade(Engine& engine, float opacity = 100);
/// Shows the node's one shade at that depth.
void showBlackBase(Node& node, int z = 100);
/// False when the node never had one.
bool hideBlackBase(Node& node);

void setGrayed(Node& sprite);
void resetSpriteProgram(Node& sprite);
/// Flashes the sprite in a colour, `seconds` each way. False while it is flashing already.
bool setHighlight(Node& sprite, double seconds = 0.1, float alpha = opaque, Color color = white);

/// A blurred picture of the scene as it stands, placed to cover the screen.
std::unique_ptr<Sprite> blur_backGround(Node& scene);

} // namespace zizovu
