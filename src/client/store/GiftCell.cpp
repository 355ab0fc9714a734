#include "client/store/GiftCell.h"

#include "client/common/AwardIcon.h"
#include "client/common/Screen.h"

namespace zizovu {

namespace {

constexpr Size gift_cell_size{370, 135};
constexpr std::size_t items_of_large_gift = 4;

std::unique_ptr<Node> pictureCell(Engine& engine, const Picture& picture, Vec2 offset)
{
    auto cell = engine.make(gift_cell_size);
    cell->add<Sprite>({.at = offset}, picture);
    return cell;
}

std::unique_ptr<Node> itemCell(Game& game, const GiftEntry& gift)
{
    const auto items = awardItems(gift.gift_data);
    auto cell = loadUIFile(game.engine, items.size() >= items_of_large_gift ? "qvui_gift01" : "qvui_gift02");
    for (std::size_t index = 0; auto* slot = cell->tryFind(fmt::sprintf("item_%02d", index + 1)); ++index) {
        slot->setVisible(index < items.size());
        if (slot->visible())
            slot->add(get_award_icon(game, items[index]), {.at = slot->size().centre(), .z = -1, .scale = 0.65});
    }
    cell->find<Label>("gift_title").setText(gift.name);
    cell->find<Label>("moneyLabel").setText(fmt::format("{}", gift.money));
    cell->find<Label>("originalLabel").setText(fmt::format("{}", gift.original));
    cell->find("listPrice").setVisible(gift.original > 0);
    cell->find("diamondMark").setVisible(!gift.pay_id);
    cell->find("yuanMark").setVisible(gift.pay_id.has_value());
    return cell;
}

} // namespace

std::unique_ptr<Node> createGiftCell(Game& game, const GiftEntry& gift, Callback on_click)
{
    // The server may name a picture that this version does not have.
    const auto picture = gift.image ? game.engine.resources().tryPicture(*gift.image) : Picture{};
    // The row keeps its size while the cell in it sinks under the finger.
    auto row = game.engine.make(gift_cell_size);
    auto& cell = row->add(
        picture ? pictureCell(game.engine, picture, gift.offset) : itemCell(game, gift),
        {.at = gift_cell_size.centre(), .name = fmt::sprintf("gift_%02d", gift.id.value_or(0)), .anchor = {0.5, 0.5}});
    onClick(game, cell, Feedback::press, std::move(on_click));
    return row;
}

} // namespace zizovu
