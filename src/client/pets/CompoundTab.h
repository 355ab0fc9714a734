#pragma once

#include "client/pets/PetGrid.h"

namespace zizovu {

/// The third tab of the pets screen: two pets of one level may become one of the next.
class CompoundTab {
public:
    /// `pet_index` counts the sales and compounds of the whole screen.
    CompoundTab(Game& game, Node& panel, int& pet_index);

    /// Redraws when the pets have changed since it last drew. A pick whose pet has gone is emptied.
    void refresh();
    void compound();

private:
    struct Pick {
        Node& slot;
        std::optional<Pet> pet;

        bool holds(const Pet& other) const { return pet && pet->id == other.id; }
    };

    void tap(const Pet& pet);
    void set(Pick& pick, const std::optional<Pet>& pet);
    void clearBoth();
    void refreshMarks();
    /// Answers how long it holds the touches.
    double playShow(std::optional<int> new_type);

    Game& game_;
    Node& panel_;
    int& pet_index_;
    std::optional<int> drawn_index_;
    PetGrid grid_;
    Pick aim_;
    Pick other_;
};

} // namespace zizovu
