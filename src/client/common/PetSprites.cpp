/*
 * Makes pet sprites in layers: the table's picture, then an optional level badge as its child,
 * then the breathing motion for a pet in play. Because the badge is a child, it moves and scales
 * with the pet.
 */
#include "client/common/PetSprites.h"

#include "client/common/Game.h"

namespace zizovu {

std::unique_ptr<Sprite> get_lv_sprite(Engine& engine, int lv)
{
    return lv >= 1 && lv <= 5 ? engine.make<Sprite>(fmt::sprintf("petLV_%02d.png", lv)) : nullptr;
}

std::unique_ptr<Sprite> get_pet_sprite(Engine& engine, const PetData& data, bool with_level)
{
    auto sprite = engine.make<Sprite>(data.img);
    if (auto badge = with_level ? get_lv_sprite(engine, data.lv) : nullptr)
        sprite->add(std::move(badge), {.at = {56, 10}, .name = "lvImage"});
    return sprite;
}

std::unique_ptr<Sprite> get_pet_sprite_of_type(Game& game, int type, bool with_level)
{
    const auto* data = game.pets.get_pet_data(type);
    return data ? get_pet_sprite(game.engine, *data, with_level) : nullptr;
}

std::unique_ptr<Sprite> create_sprite(Engine& engine, const Pet& pet, bool with_level, float scale)
{
    // `pet.data` must not be null here.
    auto sprite = get_pet_sprite(engine, *pet.data, with_level);
    sprite->apply({.scale = scale, .anchor = {0.5, 0.3}});
    // At scale 2 the pet swells to 2.1 by 1.9 and settles at 2 again, one second each way.
    sprite->run(forever(sequence(scaleTo(1, 1.05F * scale, 0.95F * scale), scaleTo(1, scale))));
    return sprite;
}

void doJump(Node& pet)
{
    // The offset is zero, so the pet lands where it stood.
    pet.run(jumpBy(0.4, {}, 10));
}

} // namespace zizovu
