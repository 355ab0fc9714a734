/*
 * Puts a question before a purchase: `askToSpend` checks the balance and opens the panel, which
 * shows the price and runs `sure` when clicked.
 */
#include "client/pets/EggsLvUpConfirmPanel.h"

#include "client/common/DialogChain.h"

namespace zizovu {

bool EggsLvUpConfirmPanel::create(LayerPara& para)
{
    const auto args = para.args<EggsConfirmArgs>();
    loadPanel("qvui_dandantishi", "dialogPanel").find<Label>("momeyLabel").setText(args.need);
    para.action_click = [sure = args.sure] {
        if (sure)
            sure();
        return true;
    };
    para.bk_bg = true;
    dialogInit(para);
    return true;
}

void askToSpend(Game& game, int need, Callback sure)
{
    // A balance equal to the price is enough: with 50 needed, 50 opens the panel and 49 the
    // offers.
    if (game.record.user_money_get() < need) {
        game_tips(game, "钻石不足");
        autoOpenDialog(game);
        return;
    }
    game.scene.add("EggsLvUpConfirmPanel", {.arguments = EggsConfirmArgs{std::move(sure), need}});
}

} // namespace zizovu
