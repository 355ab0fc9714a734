#include "client/common/PetReveal.h"

#include "client/common/Game.h"
#include "client/common/PetSprites.h"
#include "engine/animation/Armature.h"

namespace zizovu {
namespace {

/// A pet's picture is made for a grid cell, and would be lost on the whole screen.
constexpr float close_up = 1.5;

/// Answers the animation that the pet comes out of; null for a type without a picture.
Armature* reveal(Game& game, int type, std::string_view animation, Vec2 at)
{
    if (!popUpPet(game, type, at, 2))
        return nullptr;
    game.scene.touch_stop(pet_reveal_seconds);
    return &game.scene.root().add<Armature>({.at = at, .z = 100}, animation).play().removeWhenDone();
}

} // namespace

double play_pet_award_anim(Game& game, int type)
{
    return reveal(game, type, "kaixiang.ExportJson", {240, 525}) ? pet_reveal_seconds : 0;
}

double play_pet_open_egg_anim(Game& game, int type, std::string_view egg_frame)
{
    auto* egg = reveal(game, type, "dandanbao.ExportJson", {240, 480});
    if (egg)
        egg->setBonePicture("Layer11", egg_frame);
    return egg ? pet_reveal_seconds : 0;
}

bool popUpPet(Game& game, int type, Vec2 at, double delay_time)
{
    auto pet = get_pet_sprite_of_type(game, type, false);
    if (!pet)
        return false;
    game.scene.root()
        .add(std::move(pet), {.at = at, .z = 101, .name = "revealedPet", .scale = 0})
        .run(sequence(delay(delay_time), scaleTo(0.1, 1.7F * close_up), scaleTo(0.1, 1.3F * close_up), delay(1.5),
                      fadeOut(0.5), removeSelf()));
    return true;
}

} // namespace zizovu
