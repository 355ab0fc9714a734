#pragma once

#include "client/player/Pet.h"

/// Selling and compounding the player's own pets.
namespace zizovu {

class Player;

/// Pets of this level take no part in compounding.
constexpr int top_pet_level = 5;

/// Those whose type is in the table: highest level first, then highest type.
std::vector<Pet> ownPets(const Player& player);
/// None for an id that the player does not own.
std::optional<Pet> ownPet(const Player& player, std::optional<int> id);

/// In diamonds; none for a level that has no price.
std::optional<int> salePrice(const Pet& pet);
/// False, and nothing changes, for the active pet and for one that is gone or has no price.
bool sellPet(Player& player, int id);

/// Uses up `other` for a chance to turn `aim` into a pet of the next level. Answers the new type when that succeeds.
std::optional<int> compoundPets(Player& player, const Pet& aim, const Pet& other);

} // namespace zizovu
