/*
 * Shows a message from its own layout and leaves the buttons to `dialogInit`; `confirm` passes yes
 * as `action_func` and no as `close_func`.
 */
#include "client/common/ConfirmPanel.h"

namespace zizovu {

bool ConfirmPanel::create(LayerPara& para)
{
    loadPanel("qvui_confirm", "confirmPanel").find<Label>("msgLabel").setText(para.args<ConfirmArgs>().msg);
    para.zorder = 120;
    dialogInit(para);
    return true;
}

void confirm(Game& game, std::string msg, Callback yes, Callback no)
{
    game.scene.add(
        "ConfirmPanel",
        {.arguments = ConfirmArgs{std::move(msg)}, .close_func = std::move(no), .action_func = std::move(yes)});
}

} // namespace zizovu
