#pragma once

#include "core/Geometry.h"

#include <string_view>

/// A new pet is shown over everything, with touches blocked. The first two answer how many seconds that lasts.
namespace zizovu {

class Game;

double play_pet_award_anim(Game& game, int type);
double play_pet_open_egg_anim(Game& game, int type, std::string_view egg_frame = "dd1.png");

/// The pet alone: it springs up at that point after `delay_time`, stays a moment and fades. False for an unknown type.
bool popUpPet(Game& game, int type, Vec2 at, double delay_time);

} // namespace zizovu
