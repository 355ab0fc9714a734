#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct BillingArgs {
    std::string goods = "测试商品";
    /// Of the goods; a gift box when there is none, or this build lacks it.
    std::string picture;
    /// In yuan.
    std::optional<double> price;
    /// Told once whether the player "paid".
    std::function<void(bool paid)> answer;
};

/// Stands in for the billing service's dialog. It charges nothing, and says so.
class BillingPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

} // namespace zizovu
