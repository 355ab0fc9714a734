#pragma once

#include <string_view>

/// A new pet is shown over everything, with touches blocked. Both answer how many seconds that lasts.
namespace zizovu {

class Game;

double play_pet_award_anim(Game& game, int type);
double play_pet_open_egg_anim(Game& game, int type, std::string_view egg_frame = "dd1.png");

} // namespace zizovu
