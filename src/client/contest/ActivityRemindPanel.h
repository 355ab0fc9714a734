#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The three tasks that earn a free S-ticket, each with the way to where it is done, and the way to the shop.
class ActivityRemindPanel final : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;
};

} // namespace zizovu
