#pragma once

#include "client/common/DialogPanel.h"
#include "client/play/dialogs/DialogArgs.h"

namespace zizovu {

/// The offer that comes before a loss: ten more moves or seconds, or the win itself, for money.
class RemedyPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void buy(rules::Remedy remedy);
    void setClosable(bool closable);

    RemedyArgs args_;
};

} // namespace zizovu
