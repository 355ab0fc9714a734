#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct MissionArgs {
    /// Runs when the player sets out.
    Callback func;
};

/// Shows today's prize and leads to the daily missions.
class MissionLevelPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;
};

} // namespace zizovu
