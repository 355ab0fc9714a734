#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct EggsConfirmArgs {
    Callback sure;
    int need = 0;
};

/// Asks before the hatchery spends diamonds.
class EggsLvUpConfirmPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

/// Opens the confirmation, or the offers when the player has fewer than `need` diamonds. It takes nothing itself.
void askToSpend(Game& game, int need, Callback sure);

} // namespace zizovu
