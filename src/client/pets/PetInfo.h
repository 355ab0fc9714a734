#pragma once

#include "client/player/Pet.h"
#include "engine/Node.h"

namespace zizovu {

/// The "infoPanel" of the own-pets and handbook tabs: one kind of pet with its name, skill and gifts.
class PetInfo {
public:
    explicit PetInfo(Node& panel) : panel_(panel.find("infoPanel")) {}

    /// Null empties the panel.
    void showPetInfo(const PetData* data);

private:
    void showGift(int slot, const PetGift* gift);

    Node& panel_;
    std::optional<const PetData*> shown_;
};

/// Puts the pet with its badge on the holder's centre, in place of what was there. Null leaves it empty.
void showPetIn(Node& holder, const PetData* data);

} // namespace zizovu
