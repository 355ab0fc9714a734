/*
 * Shows the player's pets, makes one of them the selected pet and sells others. `showPet` is the
 * hub: it remembers the pet's id, and `select` and `offerSale` act on that id. A sale counts up
 * the shared `pet_index_`, by which other tabs can tell that their pets are out of date.
 */
#include "client/pets/OwnPetsTab.h"

#include "client/common/ConfirmPanel.h"
#include "client/player/PetTrade.h"

namespace zizovu {
namespace {

constexpr int lowest_level_for_sale = 4;

} // namespace

OwnPetsTab::OwnPetsTab(Game& game, Node& panel, int& pet_index)
    : game_(game), pet_index_(pet_index), grid_(game, panel, Feedback::sound, [this](const Pet& pet) { showPet(pet); }),
      info_(panel), sellBtn_(panel.find("sellBtn"))
{
    onClick(game, panel.find("selectBtn"), Feedback::throb, [this] { select(); });
    onClick(game, sellBtn_, Feedback::throb, [this] { offerSale(); });
}

void OwnPetsTab::refresh()
{
    if (std::exchange(drawn_index_, pet_index_) == pet_index_)
        return;
    grid_.show(ownPets(game_));
    showPet(ownPet(game_, game_.record.user_select_pet_id()));
}

void OwnPetsTab::showPet(const std::optional<Pet>& pet)
{
    show_pet_recode_ = pet ? std::optional(pet->id) : std::nullopt;
    info_.showPetInfo(pet ? pet->data : nullptr);
    sellBtn_.setVisible(pet && pet->get_lv() >= lowest_level_for_sale);
    refreshMarks();
}

void OwnPetsTab::refreshMarks()
{
    // The first test marks the pet in view, the second the selected one; an empty
    // `show_pet_recode_` matches no pet.
    grid_.mark([this](const Pet& pet) { return pet.id == show_pet_recode_; },
               [this](const Pet& pet) { return pet.id == game_.record.user_select_pet_id(); });
}

void OwnPetsTab::select()
{
    if (show_pet_recode_ && game_.record.user_select_pet(*show_pet_recode_))
        refreshMarks();
}

void OwnPetsTab::offerSale()
{
    // Looked up afresh by id, since a compound may have used the pet up.
    const auto pet = ownPet(game_, show_pet_recode_);
    if (!pet)
        return;
    // Id and price are copied for the confirmation, as another pet may be in view when the answer
    // comes. A pet without a price brings up nothing.
    if (pet->id == game_.record.user_select_pet_id())
        game_tips(game_, "不能出售上场的宠物");
    else if (const auto price = salePrice(*pet))
        confirm(game_, fmt::format("是否确定出售宠物，获取{}个宝石。", *price),
                guard([this, id = pet->id, price = *price] { sell(id, price); }));
}

void OwnPetsTab::sell(int id, int price)
{
    if (!sellPet(game_, id))
        return;
    game_tips(game_, fmt::format("出售成功,获得{}个宝石.", price));
    ++pet_index_;
    // The grid is drawn right here, so the next `refresh` must not draw again: it would put the
    // selected pet in view.
    drawn_index_ = pet_index_;
    grid_.show(ownPets(game_));
    showPet(std::nullopt);
}

} // namespace zizovu
