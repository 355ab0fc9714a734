#pragma once

#include "client/common/DialogPanel.h"
#include "client/play/dialogs/DialogArgs.h"

namespace zizovu {

/// A row of PropBuy_Sets. The defaults stand for a prop that has none.
struct PropOffer {
    std::string title = "神秘道具";
    std::string txt = "没有功能";
    int count = 1;
    int momey = 1; ///< The price in diamonds.

    static PropOffer read(const Json& row);
};

/// Sells one pack of a prop, in the middle of a level.
class PropBuyPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void sell();
    void retryAfterTopUp();
    /// False, and nothing changes, when the diamonds do not cover the price.
    bool exchange();
    std::string analyticsItem() const;

    PropBuyArgs args_;
    PropOffer offer_;
};

} // namespace zizovu
