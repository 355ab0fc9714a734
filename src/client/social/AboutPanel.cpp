/*
 * Shows the notice and leads back to the settings with the same background choice. The text in the
 * layout ends without punctuation, because either a full stop or, on one channel, a clause about
 * the network operator is appended.
 */
#include "client/social/AboutPanel.h"

#include "base/services/Channel.h"

namespace zizovu {

bool AboutPanel::create(LayerPara& para)
{
    auto& panel = loadPanel("qvui_about", "aboutPanel");
    para.io_event = true;
    para.auto_open = thenOpen("SetPanel", {.bk_bg = para.bk_bg});
    dialogInit(para);

    auto& notice = panel.find<Label>("msgLabel_1");
    const bool carrier = game().update.get_ch_id() == g_ch_id_dorvel;
    notice.setText(notice.text() + (carrier ? "，网络运营商对上述内容不承担任何法律责任。" : "。"));
    return true;
}

} // namespace zizovu
