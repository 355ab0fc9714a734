#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct ExplainArgs {
    /// The layout of the page.
    std::string show_json = "qvui_rulelist";
};

/// A scrolling page of rules.
class ActivityExplainPanel final : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;
};

} // namespace zizovu
