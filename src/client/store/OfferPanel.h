#pragma once

#include "client/common/DialogPanel.h"
#include "client/player/Sales.h"

namespace zizovu {

/// The base of the dialogs that sell one fixed bundle for money.
class OfferPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

protected:
    /// In place of `dialogInit`. `bought` runs after a purchase, once the close has begun.
    void offerInit(LayerPara& para, Offer offer, Feedback feedback, Callback bought = {});
    /// Keeps that sticker back until the dialog has settled, and then slaps it on.
    void showStickerLater(std::string_view sticker);
};

/// The value pack, which can be bought again and again. A purchase runs the opener's `call_back`.
class BuyPanel : public OfferPanel {
public:
    using OfferPanel::OfferPanel;
    bool create(LayerPara& para) override;
};

/// The starter pack.
class NewGiftPanel : public OfferPanel {
public:
    using OfferPanel::OfferPanel;
    bool create(LayerPara& para) override;
};

/// The time-limited offer.
class LimitGiftPanel : public OfferPanel {
public:
    using OfferPanel::OfferPanel;
    bool create(LayerPara& para) override;
};

} // namespace zizovu
