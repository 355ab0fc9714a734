/*
 * Offers the hatchery's next level and redraws itself after each reply. A tap goes through
 * `offer`, the confirmation of `askToSpend` and then `levelUp`, which sends the request with the
 * price that was confirmed. `awaiting_reply_` closes that path until the answer is in.
 */
#include "client/pets/EggsLvUpPanel.h"

#include "client/common/DialogChain.h"
#include "client/pets/EggsLvUpConfirmPanel.h"

namespace zizovu {

bool EggsLvUpPanel::create(LayerPara& para)
{
    lv_up_success_ = para.args<EggsLvUpArgs>().lv_up_success;
    auto& panel = loadPanel("qvui_dandanmai", "advertisingPanel");
    drawLevel();
    para.bk_bg = true;
    dialogInit(para);
    onClick(panel.find("actionBtn"), Feedback::throb, [this] { offer(); });
    return true;
}

void EggsLvUpPanel::drawLevel()
{
    const auto& eggs = game().eggs;
    auto& panel = *dialogPanel;
    // At the top level this picture replaces the button and the figures of the next step.
    panel.find("Image_14").setVisible(eggs.isTopLevel());
    for (const auto* name : {"Image_13", "AtlasLabel_13_0", "AtlasLabel_13", "Image_19", "Label_21_0", "actionBtn"})
        panel.find(name).setVisible(!eggs.isTopLevel());

    const auto level = eggs.level();
    const auto* next = eggs.nextLevel();
    panel.find<Label>("AtlasLabel_20").setText(level.lv_up_need);
    // Unlike the cap that counts, the one shown for a level that the table lacks is 1.
    const auto* row = eggs.levelRow();
    panel.find<Label>("AtlasLabel_13_0").setText(row ? row->can_open_times : 1);
    // With no next level the current cap stands in, so the label is filled in either case.
    panel.find<Label>("AtlasLabel_13").setText((next ? *next : level).can_open_times);
}

void EggsLvUpPanel::offer()
{
    if (awaiting_reply_)
        return;
    const int price = game().eggs.level().lv_up_need;
    if (game().eggs.isTopLevel())
        toast("已达到最高级别，不能再升级");
    else
        askToSpend(game(), price, guard([this, price] { levelUp(price); }));
}

void EggsLvUpPanel::levelUp(int price)
{
    // True while a request is out; the reply resets it. A failed reply redraws the panel too, but
    // only a success runs `lv_up_success_`.
    awaiting_reply_ = game().eggs.egg_lv_up(price, guard([this](const Eggs::Outcome& outcome) {
                                                awaiting_reply_ = false;
                                                drawLevel();
                                                if (outcome.success && lv_up_success_)
                                                    lv_up_success_();
                                            }));
    if (!awaiting_reply_)
        autoOpenDialog(game());
}

} // namespace zizovu
