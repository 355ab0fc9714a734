#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// Ends a lost level: counts the attempt and leads back to the map.
class LosePanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

} // namespace zizovu
