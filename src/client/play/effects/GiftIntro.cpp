/*
 * Plays the intro as one node whose shade, card and pet all start in the constructor. They do not
 * wait for each other: each follows its own sequence, and after rules::duration::gift_card the
 * node removes itself with whatever is still in it. A change to one sequence therefore has to be
 * checked against the others and against that duration.
 */
#include "client/play/effects/GiftIntro.h"

#include "base/NodeGeometry.h"
#include "base/PlayArea.h"
#include "client/common/PetSprites.h"
#include "client/common/Shading.h"
#include "engine/Label.h"
#include "engine/layout/Layout.h"
#include "rules/RunListener.h"

#include <fmt/format.h>

namespace zizovu {
namespace {

// Indexed by the gift's type less 1, so the order must follow the types.
constexpr std::array gift_names{"步数", "时间", "能量", "得分"};
constexpr float entry_spacing = 80;
constexpr Vec2 pet_stage = winSize.centre() - Vec2{0, 150};
/// The pet steps out from this far left of its place in the HUD.
constexpr Vec2 pet_step_out{-133, 0};

std::string giftText(const PetGift& gift)
{
    if (gift.type == gift_type_step)
        return fmt::format("+{}", std::lround(gift.num));
    if (gift.type == gift_type_time)
        return fmt::format("+{}s", std::lround(gift.num));
    // The other gifts are shares of one: 0.15 reads "+15%", where a time gift of 5 reads "+5s".
    return fmt::format("+{}%", std::lround(gift.num * 100));
}

} // namespace

GiftIntro::GiftIntro(Engine& engine, const Pet& pet, Node& hud_pet) : Node(engine)
{
    // The fade takes the last 0.3 seconds, so the shade is clear when the node goes.
    add(create_shade(engine)).run(sequence(delay(rules::duration::gift_card - 0.3), fadeOut(0.3)));
    showCard(pet);
    showPet(pet, hud_pet);
    // Hidden so that the pet is not seen twice, in its place and on the stage.
    hud_pet.setVisible(false);
    run(sequence(delay(rules::duration::gift_card), removeSelf()));
}

void GiftIntro::showCard(const Pet& pet)
{
    auto& card =
        add<Layout>({.at = winSize.centre(), .name = "giftCard", .scale = 0.1F, .anchor = {0.5, 0.5}}, "qvui_talentk1");
    card.run(sequence(easeSineOut(scaleTo(0.5, 1.2)), scaleTo(0.2, 1), delay(2), easeBackIn(scaleTo(0.3, 0))));
    card.find<Label>("petName").setText(pet.data->name);

    auto& row = card.find("talents");
    const auto& gifts = pet.data->gifts;
    // Centres the row: three gifts stand at -80, 0 and 80 from the middle. ssize keeps the count
    // signed, so that an empty list does not wrap around when 1 is taken off.
    auto at = row.size().centre() - Vec2{entry_spacing * (std::ssize(gifts) - 1) / 2, 0};
    for (const auto& gift : gifts) {
        auto& entry = row.add<Layout>({.at = at, .anchor = {0.5, 0.5}}, "qvui_talentk2");
        entry.find<Sprite>("talent").setPicture(fmt::format("talent{}.png", static_cast<int>(gift.type)));
        // at throws for a type outside 1 to 4.
        entry.find<Label>("giftName").setText(gift_names.at(gift.type - 1));
        entry.find<Label>("talentz").setText(giftText(gift));
        at.x += entry_spacing;
    }
}

void GiftIntro::showPet(const Pet& pet, const Node& hud_pet)
{
    const auto home = nodeAbsolutePosition(hud_pet) + pet_step_out;
    const auto* hud_place = hud_pet.parent();
    // The holder takes the scale of the HUD pet's parent, so that the sprite at scale 1 has the
    // size of that surrounding.
    auto& place = add({.at = home, .scale = hud_place ? hud_place->scale().x : 1});
    // The holder moves and the sprite inside it scales, each on its own clock. The sprite is back
    // at scale 1 after 3 seconds, just before the holder gets home at 3.1.
    place.run(sequence(easeSineOut(moveTo(0.2, pet_stage)), delay(2.6), easeSineInOut(moveTo(0.3, home))));
    place.add(get_pet_sprite(engine(), *pet.data, false), {.anchor = hud_pet.anchor()})
        .run(sequence(scaleTo(0.5, 1.3), scaleTo(0.2, 1.5), easeBackOut(scaleTo(0.3, 1.8, 1.98)), delay(1.7),
                      scaleTo(0.3, 1)));
}

} // namespace zizovu
