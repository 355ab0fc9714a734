/*
 * Lists the kinds of pet in a grid and shows the details of the one tapped, beginning with the
 * first.
 */
#include "client/pets/HandbookTab.h"

#include "client/common/Game.h"

namespace zizovu {

HandbookTab::HandbookTab(Game& game, Node& panel)
    : grid_(game, panel, Feedback::sound, [this](const Pet& kind) { showType(kind); }), info_(panel)
{
    std::vector<Pet> kinds;
    // Types count up from 1, and the first one missing from the table ends the list. The entries
    // share id 0, so `showType` marks by type.
    for (int type = 1; const auto* data = game.pets.get_pet_data(type); ++type)
        kinds.push_back({.id = 0, .type = type, .data = data});
    grid_.show(kinds);
    if (!kinds.empty())
        showType(kinds.front());
}

void HandbookTab::showType(const Pet& kind)
{
    info_.showPetInfo(kind.data);
    grid_.mark([&](const Pet& other) { return other.type == kind.type; });
}

} // namespace zizovu
