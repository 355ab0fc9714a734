/*
 * Opens dialogs one after another, as a chooser names them. The chooser travels in the opened
 * dialog's parameters, and `DialogPanel` calls `autoOpenDialog` again with the next index when
 * that dialog leaves.
 */
#include "client/common/DialogChain.h"

#include "client/common/Game.h"

namespace zizovu {
namespace {

struct Offered {
    bool limit_show = false;
    bool new_show = false;
    bool buy_show = false;
};

std::optional<std::string> nextOffer(const Record& record, Offered& offered)
{
    // The flag is set only when the check passes, so a pack that comes on offer later in the chain
    // still gets its turn.
    if (record.user_check_limit_gift() && !std::exchange(offered.limit_show, true))
        return "LimitGiftPanel";
    if (record.user_check_new_gift() && !std::exchange(offered.new_show, true))
        return "NewGiftPanel";
    if (!std::exchange(offered.buy_show, true))
        return "BuyPanel";
    return std::nullopt;
}

} // namespace

bool autoOpenDialog(Game& game, DialogChooser chooser, int index, Callback call_back)
{
    if (!chooser)
        chooser = gift_dialog_chooser(game);
    auto next = chooser(index);
    if (!next)
        return false;
    next->auto_para.auto_func = std::move(chooser);
    next->auto_para.auto_index = index;
    next->auto_para.call_back = std::move(call_back);
    return game.scene.add(next->name, std::move(next->auto_para)) != nullptr;
}

DialogChooser gift_dialog_chooser(Game& game)
{
    // The flags are behind a shared pointer because the chooser is copied from dialog to dialog;
    // separate copies would offer the same pack again.
    return [&game, offered = std::make_shared<Offered>()](int index) -> std::optional<NextDialog> {
        game.log.cclog("index:%d", index);
        const auto name = nextOffer(game.record, *offered);
        if (!name)
            return std::nullopt;
        return NextDialog{*name, {.bk_bg = true, .indie_add = true, .zorder = 50}};
    };
}

} // namespace zizovu
