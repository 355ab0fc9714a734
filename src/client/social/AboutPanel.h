#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The maker's notice. It leads back to the settings.
class AboutPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;
};

} // namespace zizovu
