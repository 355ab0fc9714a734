#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct EggsLvUpArgs {
    Callback lv_up_success;
};

/// Sells the hatchery's next level, which allows more hatches a day.
class EggsLvUpPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void drawLevel();
    void offer();
    void levelUp(int price);

    Callback lv_up_success_;
    bool awaiting_reply_ = false;
};

} // namespace zizovu
