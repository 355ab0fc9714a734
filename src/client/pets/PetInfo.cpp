/*
 * Fills the info panel with one kind of pet: its picture, name, gifts and blinking skill.
 * showPetInfo() skips the work when the same data is already shown, and otherwise hands every gift
 * slot either a gift or null, so that nothing of the previous pet remains. showPetIn() stands
 * apart from the class and serves any holder node.
 */
#include "client/pets/PetInfo.h"

#include "client/common/Motions.h"
#include "client/common/PetSprites.h"
#include "engine/Label.h"

#include <fmt/printf.h>

#include <cmath>

namespace zizovu {
namespace {

constexpr int gift_slots = 3;

std::string giftText(const PetGift& gift)
{
    switch (gift.type) {
    case gift_type_step:
        return fmt::sprintf("步数增加%d下", std::lround(gift.num));
    case gift_type_time:
        return fmt::sprintf("时间增加%ds", std::lround(gift.num));
    // Power and score gifts are fractions, so 0.15 reads as 15%; steps and seconds are shown as
    // they are, rounded.
    case gift_type_power:
        return fmt::sprintf("能量提升增加%d%%", std::lround(gift.num * 100));
    case gift_type_score:
        return fmt::sprintf("分数增加%d%%", std::lround(gift.num * 100));
    }
    return {};
}

} // namespace

void PetInfo::showPetInfo(const PetData* data)
{
    // Compares addresses, not contents. `shown_` starts without a value, which differs even from
    // null, so a first call with null still clears the panel.
    if (std::exchange(shown_, data) == data)
        return;
    showPetIn(panel_.find("petIcon"), data);
    panel_.find<Label>("nameLabel").setText(data ? data->name : "");
    // Slots count from 1 and gifts from 0: with two gifts, slot 3 gets null and is hidden.
    for (int slot = 1; slot <= gift_slots; ++slot)
        showGift(slot, data && slot <= std::ssize(data->gifts) ? &data->gifts[slot - 1] : nullptr);

    auto& skill = panel_.find("skillBG");
    skill.removeAllChildren();
    if (data)
        skill.add<Sprite>({.at = skill.size().centre()}, fmt::sprintf("skill_r_%02d.png", data->lv))
            .run(forever(sequence(fadeIn(0.5), fadeOut(0.5))));
}

void PetInfo::showGift(int slot, const PetGift* gift)
{
    panel_.find<Label>(fmt::sprintf("giftLabel_%02d", slot)).setText(gift ? giftText(*gift) : "");
    panel_.find(fmt::sprintf("giftWell_%02d", slot)).setVisible(gift != nullptr);
    auto& icon = panel_.find<Sprite>(fmt::format("talent{}", slot));
    icon.setVisible(gift != nullptr);
    if (gift)
        icon.setPicture(fmt::format("talent{}.png", static_cast<int>(gift->type)));
}

void showPetIn(Node& holder, const PetData* data)
{
    holder.removeAllChildren();
    if (data)
        setScaleShow(holder.add(get_pet_sprite(holder.engine(), *data), {.at = holder.size().centre()}));
}

} // namespace zizovu
