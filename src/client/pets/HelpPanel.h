#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct HelpArgs {
    /// The tab on which the pets screen opens once the help has closed.
    std::optional<int> pet_page;
};

/// The pages that explain pets.
class HelpPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

} // namespace zizovu
