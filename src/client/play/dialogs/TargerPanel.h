#pragma once

#include "client/common/DialogPanel.h"
#include "rules/GameMode.h"

namespace zizovu {

/// The banner that names a level's goal before play starts. It closes itself.
class TargerPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void showGoal(GameMode mode);
    void showPet();
};

} // namespace zizovu
