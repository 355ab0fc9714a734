/*
 * Shows a list of pets as rows of tappable cells whose nodes are built once and then refilled.
 * show() takes the list over, adds rows until each pet has a cell, and rewrites the pet in every
 * cell; mark() only repaints frames and ticks. Both go by place: the cell at index n stands for
 * pets_[n], and a place past the end of the list becomes a blank cell that takes no touches.
 */
#include "client/pets/PetGrid.h"

#include "client/common/Game.h"
#include "client/common/PetSprites.h"
#include "engine/widgets/ListView.h"

namespace zizovu {
namespace {

constexpr int cells_in_row = 5;
constexpr float cell_pitch = 75;
constexpr Size cell_size{65, 65};
constexpr float badge_inset = 10;
constexpr float cell_pet_scale = 0.88;
constexpr Color picked_grey{100, 100, 100};
constexpr std::size_t most_rows_over_hint = 2;

} // namespace

PetGrid::PetGrid(Game& game, Node& panel, Feedback feedback, std::function<void(const Pet&)> on_tap)
    : game_(game), list_(panel.find<ListView>("petList")), hint_(panel.tryFind("hint")), feedback_(feedback),
      on_tap_(std::move(on_tap))
{
}

void PetGrid::show(std::vector<Pet> pets)
{
    pets_ = std::move(pets);
    // Rows come whole, so 7 pets make 10 cells and the last 3 are blanked by petAt() returning
    // null.
    while (cells_.size() < pets_.size())
        addRow();
    for (std::size_t place = 0; place < cells_.size(); ++place)
        setPetItem(*cells_[place], petAt(place));
    // Rows are counted, not pets: an 11th pet adds a third row and hides the hint, and a shorter
    // list later leaves that row in place.
    if (hint_)
        hint_->setVisible(list_.rows().size() <= most_rows_over_hint);
}

// Call it again after show(), which refills the cells but leaves their frames and ticks as they
// were.
void PetGrid::mark(const Test& picked, const Test& active)
{
    for (std::size_t place = 0; place < cells_.size(); ++place) {
        const auto* pet = petAt(place);
        cells_[place]->find("frame").setColor(pet && picked(*pet) ? picked_grey : white);
        // `active` is tested before it is called because the default one is empty, and calling an
        // empty std::function throws.
        cells_[place]->find("mark").setVisible(pet && active && active(*pet));
    }
}

void PetGrid::addRow()
{
    auto& row = list_.addRow(Size{cells_in_row * cell_pitch, cell_pitch});
    for (int column = 0; column < cells_in_row; ++column) {
        const auto place = cells_.size();
        auto& cell = row.add({.at = {cell_pitch * (column + 0.5), cell_size.height / 2},
                              .name = fmt::format("cell_{}", place + 1),
                              .anchor = {0.5, 0.5},
                              .size = cell_size});
        cell.add<Sprite>({.at = cell_size.centre(), .name = "frame"}, "a_035.png");
        cell.add({.name = "pet"});
        cell.add<Sprite>({.at = cell_size.centre(), .name = "mark", .visible = false}, "a_052.png");
        // The handler keeps the place and looks the pet up at the tap, since show() replaces
        // `pets_` and a stored pointer would dangle.
        onClick(game_, cell, feedback_, [this, place] {
            if (const auto* pet = petAt(place))
                on_tap_(*pet);
        });
        cells_.push_back(&cell);
    }
}

void PetGrid::setPetItem(Node& cell, const Pet* pet)
{
    cell.setTouchesEnabled(pet != nullptr);
    auto& holder = cell.find("pet");
    holder.removeAllChildren();
    if (!pet)
        return;
    holder.add(get_pet_sprite(game_.engine, *pet->data, false), {.at = cell_size.centre(), .scale = cell_pet_scale});
    if (auto badge = get_lv_sprite(game_.engine, pet->get_lv()))
        holder.add(std::move(badge), {.at = {cell_size.width - badge_inset, badge_inset}});
}

} // namespace zizovu
