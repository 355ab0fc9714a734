/*
 * Fills the billing dialog from its arguments and passes the button pressed on to the caller as
 * paid or not.
 */
#include "desktop/BillingPanel.h"

namespace zizovu {

bool BillingPanel::create(LayerPara& para)
{
    const auto args = para.args<BillingArgs>();
    auto& panel = loadPanel("qvui_test_billing", "billingPanel");
    panel.find<Label>("goodsLabel").setText(args.goods);
    // An empty or unknown name keeps the picture that the panel was loaded with.
    if (const auto picture = args.picture.empty() ? Picture{} : engine().resources().tryPicture(args.picture)) {
        constexpr Size room{130, 84};
        auto& icon = panel.find<Sprite>("goodsIcon");
        icon.setPicture(picture);
        // Shrinks to fit but never enlarges: a 260x84 picture gets min(1, 0.5, 1) = 0.5.
        icon.setScale(std::min({1.F, room.width / icon.size().width, room.height / icon.size().height}));
    }
    auto& price = panel.find<Label>("priceLabel");
    price.setVisible(args.price.has_value());
    if (args.price)
        price.setText(fmt::format("{}元", *args.price));
    for (const bool paid : {true, false})
        onClick(panel.find(paid ? "payBtn" : "cancelBtn"), Feedback::throb, [this, answer = args.answer, paid] {
            destroy();
            if (answer)
                answer(paid);
        });

    // Like the phone's own dialog it is there at once, above the game's.
    para.anim_enable = false;
    // These settings have to be in `para` before dialogInit receives it.
    para.bk_bg = para.indie_add = true;
    para.zorder = depth::touch_blocker;
    dialogInit(para);
    return true;
}

} // namespace zizovu
