#pragma once

#include "client/common/DialogPanel.h"
#include "client/play/dialogs/DialogArgs.h"

namespace zizovu {

/// Holds a level, on a scene of its own: go on, play again or leave, and the two sound switches.
class PausePanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
    bool onKeyReleased(Key key) override;

private:
    void wireSwitches();
    void showSwitches();
    /// Gives the level up, and once the dialog has gone runs `way_out`.
    void abandon(int level_id, Callback way_out);
};

} // namespace zizovu
