#pragma once

#include "client/pets/PetGrid.h"
#include "client/pets/PetInfo.h"

namespace zizovu {

/// The first tab of the pets screen: the player chooses the active pet, and sells rare ones.
class OwnPetsTab : public Mortal {
public:
    /// `pet_index` counts the sales and compounds of the whole screen.
    OwnPetsTab(Game& game, Node& panel, int& pet_index);

    /// Redraws when the pets have changed since it last drew.
    void refresh();

private:
    void showPet(const std::optional<Pet>& pet);
    void refreshMarks();
    void select();
    void offerSale();
    void sell(int id, int price);

    Game& game_;
    int& pet_index_;
    std::optional<int> drawn_index_;
    PetGrid grid_;
    PetInfo info_;
    Node& sellBtn_;
    std::optional<int> show_pet_recode_;
};

} // namespace zizovu
