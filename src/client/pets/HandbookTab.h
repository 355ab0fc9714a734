#pragma once

#include "client/pets/PetGrid.h"
#include "client/pets/PetInfo.h"

namespace zizovu {

/// The second tab of the pets screen: every kind of pet there is.
class HandbookTab {
public:
    HandbookTab(Game& game, Node& panel);

private:
    void showType(const Pet& kind);

    PetGrid grid_;
    PetInfo info_;
};

} // namespace zizovu
