#pragma once

#include "client/player/Pet.h"
#include "engine/Sprite.h"

namespace zizovu {

class Game;

/// The badge of a pet level; null outside 1 to 5.
std::unique_ptr<Sprite> get_lv_sprite(Engine& engine, int lv);
/// The badge is the child "lvImage".
std::unique_ptr<Sprite> get_pet_sprite(Engine& engine, const PetData& data, bool with_level = true);
/// Null for a type that is not in the table.
std::unique_ptr<Sprite> get_pet_sprite_of_type(Game& game, int type, bool with_level = true);
/// The pet at that scale, breathing.
std::unique_ptr<Sprite> create_sprite(Engine& engine, const Pet& pet, bool with_level = true, float scale = 1);
void doJump(Node& pet);

} // namespace zizovu
