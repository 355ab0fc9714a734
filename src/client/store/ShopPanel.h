#pragma once

#include "client/common/TagPanel.h"
#include "client/player/Sales.h"

namespace zizovu {

/// Power, gift packs and diamonds, a tab each. It takes `ShopArgs`.
class ShopPanel : public TagPanel {
public:
    using TagPanel::TagPanel;
    bool create(LayerPara& para) override;

private:
    void onReset(Layout& layout, int index) override;
    void onDestroy() override;
    /// Fills the tab that is shown, the first time only.
    void buildTab(int index);
    bool checkAutoClose();

    void resetPowerPanel();
    void sellPower(const PowerItem& item);
    void sellUnlimitedPower();

    void resetGiftPanel();
    void resetGiftList();
    void sellGift(const GiftEntry& gift);

    void resetRmbPanel();
    void fillRmbItem(Node& cell, const DiamondPack& pack);

    std::optional<int> auto_close_;
    std::set<int> built_tabs_;
};

} // namespace zizovu
