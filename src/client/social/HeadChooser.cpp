/*
 * Shows the player's head and, once logged in, a grid from which to choose another. The cells are
 * created once and afterwards only moved and hidden by `arrangeGrid`, so that the current head's
 * cell leaves the grid and its place is filled. Every choice, drawn or uploaded, ends in
 * `onHeadChosen`, which closes the grid and brings head and cells up to date.
 */
#include "client/social/HeadChooser.h"

#include "client/common/HeadIcons.h"
#include "client/common/Screen.h"
#include "client/social/HeadPhoto.h"

namespace zizovu {
namespace {

constexpr float head_cell_side = 65;
constexpr int head_columns = 3;
constexpr float head_grid_margin = 10;

/// Slots count from 1, where the current head stands, and run down row by row.
Vec2 headSlotCentre(int slot)
{
    // Slot 1 has its centre at (32.5, 32.5). Slot 5 is column 1 of row 1, so its centre is (97.5,
    // -32.5): y falls as the rows go down.
    const int column = (slot - 1) % head_columns;
    const int row = (slot - 1) / head_columns;
    return Vec2{column + 0.5, 0.5 - row} * head_cell_side;
}

Size headGridSize(int tiles)
{
    // Rounds up to full rows and adds one: 9 tiles give 4 rows and a size of 215 by 220, while a
    // tenth makes it 5 rows and 285 high.
    const int rows = (tiles + head_columns - 1) / head_columns + 1;
    return {head_columns * head_cell_side + 2 * head_grid_margin, static_cast<float>(rows) * head_cell_side - 40};
}

} // namespace

HeadChooser::HeadChooser(Game& game, Node& iconLayer)
    : game_(game), icon_(iconLayer.find("icon")), selectLayer_(iconLayer.find("selectLayer")),
      selectIcon_(iconLayer.find("selectIcon"))
{
    showGrid(false);
    showCurrentHead();
    // A guest sees the head but gets no click handler and no cells.
    if (!game.account.user_is_login())
        return;
    onClick(game, icon_, Feedback::throb, [this] { showGrid(!selectLayer_.visible()); });
    createCells();
    arrangeGrid();
}

void HeadChooser::createCells()
{
    // One cell more than the base count, because an uploaded picture hides cell 1 and the extra
    // one then takes part.
    for (int number = 1; number <= base_icon_count + 1; ++number) {
        auto& cell = *cells_.emplace_back(&addCell(fmt::sprintf("head_%02d", number)));
        cell.add(createBaseIcon(game_.engine, number), {.at = cell.size().centre()});
        cell.add<Sprite>({.at = cell.size().centre()}, "a_071.png");
        onClick(game_, cell, Feedback::throb, [this, number] {
            game_.account.set_user_icon(get_icon_index(number));
            onHeadChosen();
        });
    }
    // Without a picker `upload_tile_` stays null, which `arrangeGrid` allows for.
    if (!selectImageEnable(game_))
        return;
    upload_tile_ = &addCell("uploadBtn");
    upload_tile_->add<Sprite>({.at = upload_tile_->size().centre()}, "setting_06.png");
    // The tile stays alive while the picker is open: not every picker answers when it is given up.
    onClick(game_, *upload_tile_, Feedback::throb,
            [this] { chooseHeadPhoto(game_, icon_.guard([this] { onHeadChosen(); })); });
}

Node& HeadChooser::addCell(std::string name)
{
    return selectLayer_.add({.name = std::move(name), .anchor = {0.5, 0.5}, .size = {head_cell_side, head_cell_side}});
}

void HeadChooser::arrangeGrid()
{
    const auto current = game_.account.get_user_icon();
    const auto* drawn = std::get_if<int>(&current);
    // An uploaded picture has no cell of its own, so cell 1 is treated as the chosen one and
    // hidden.
    const int chosen = drawn ? get_icon_index(*drawn) : 1;
    const int count = drawn ? base_icon_count : base_icon_count + 1;

    for (int number = 1; auto* cell : cells_) {
        // The chosen cell and cell 1 trade places. With head 4 chosen, cell 4 goes to slot 1 and
        // is hidden, cell 1 fills slot 4, and the others keep their own numbers.
        const int slot = number == chosen ? 1 : number == 1 ? chosen : number;
        cell->apply({.at = headSlotCentre(slot), .visible = slot != 1 && number <= count});
        ++number;
    }
    if (upload_tile_)
        upload_tile_->setPosition(headSlotCentre(count + 1));
    // The upload tile stands right behind the last head, so the background has to cover one slot
    // more when it exists.
    selectLayer_.find("layerBG").setSize(headGridSize(upload_tile_ ? count + 1 : count));
}

void HeadChooser::showGrid(bool shown)
{
    selectLayer_.setVisible(shown);
    selectIcon_.setVisible(shown);
}

void HeadChooser::showCurrentHead()
{
    const auto& account = game_.account;
    // The old head must go first, or the new one would be drawn over it.
    icon_.removeAllChildren();
    icon_.add(createUserIcon(game_, account.get_user_id().value_or(1), account.get_user_data().icon_id),
              {.at = {31, 33}, .name = "head"});
}

void HeadChooser::onHeadChosen()
{
    showGrid(false);
    showCurrentHead();
    // The choice has changed which cell is hidden, so the places are worked out again.
    arrangeGrid();
}

} // namespace zizovu
