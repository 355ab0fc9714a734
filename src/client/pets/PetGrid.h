#pragma once

#include "client/common/Buttons.h"
#include "client/player/Pet.h"

namespace zizovu {

class ListView;

/// The "petList" of a tab: rows of five cells. It keeps its places when pets leave.
class PetGrid {
public:
    using Test = std::function<bool(const Pet&)>;

    PetGrid(Game& game, Node& panel, Feedback feedback, std::function<void(const Pet&)> on_tap);
    PetGrid(const PetGrid&) = delete;

    /// Fills the first cells and empties the rest.
    void show(std::vector<Pet> pets);
    /// Greys the frames of the pets that are `picked`, and ticks those that are `active`.
    void mark(const Test& picked, const Test& active = {});

private:
    void addRow();
    void setPetItem(Node& cell, const Pet* pet);
    const Pet* petAt(std::size_t place) const { return place < pets_.size() ? &pets_[place] : nullptr; }

    Game& game_;
    ListView& list_;
    /// Stands where a short list leaves room; not every tab has one.
    Node* hint_;
    Feedback feedback_;
    std::function<void(const Pet&)> on_tap_;
    std::vector<Node*> cells_;
    std::vector<Pet> pets_;
};

} // namespace zizovu
