#include "client/store/OfferPanel.h"

namespace zizovu {

void OfferPanel::offerInit(LayerPara& para, Offer offer, Feedback feedback, Callback bought)
{
    const auto buy = [this, offer, bought = std::move(bought)] {
        buyOffer(game(), offer, guard([this, bought] {
                     playCloseAction();
                     if (bought)
                         bought();
                 }));
    };
    auto& getBtn = dialogPanel->find("getBtn");
    getBtn.find<Label>("caption").setText(fmt::format("{}元 购买", offerPrice(offer)));
    onClick(getBtn, feedback, buy);
    onClick(dialogPanel->find("clickPanel"), Feedback::none, buy);

    resetOpenFunc(timeline("enter", 0.7));
    para.io_event = true;
    para.zorder = 20;
    dialogInit(para);
}

void OfferPanel::showStickerLater(std::string_view sticker)
{
    dialogPanel->find("itemBG").find(sticker).setVisible(false);
    after(1, [this] { playTimeline("doudong"); });
}

bool BuyPanel::create(LayerPara& para)
{
    loadPanel("qvui_lostgift", "buyPanel");
    showStickerLater("Image_28_0");
    offerInit(para, Offer::value_pack, Feedback::sound, para.call_back);
    return true;
}

bool NewGiftPanel::create(LayerPara& para)
{
    loadPanel("qvui_newgift", "newGifPanel");
    offerInit(para, Offer::starter_pack, Feedback::throb);
    return true;
}

bool LimitGiftPanel::create(LayerPara& para)
{
    loadPanel("qvui_limitgift", "limitPanel");
    showStickerLater("Image_28");
    offerInit(para, Offer::time_limited, Feedback::throb);
    return true;
}

} // namespace zizovu
