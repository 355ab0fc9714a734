#pragma once

#include "client/common/DialogPanel.h"
#include "client/pets/EggSlotView.h"

namespace zizovu {

/// The hatchery. It shows what `dandan_net` has fetched, and keeps the server's clock going while it is open.
class EggsPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void begin();
    void passSecond();
    void drawCounters();
    void openActions(EggSlotView& slot);

    std::vector<EggSlotView> slots_;
};

} // namespace zizovu
