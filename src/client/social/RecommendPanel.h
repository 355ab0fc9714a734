#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// Shows what `openRecommendPanel` has fetched.
class RecommendPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    std::unique_ptr<Node> createCard(const RecommendItem& item);
};

} // namespace zizovu
