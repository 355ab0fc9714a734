#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The map's invitation to the contest.
class AdvertisingPanel final : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;
};

} // namespace zizovu
