#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The seven days of a run of logins, and the claim of today's award.
class LoginAwardPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    /// Empty for a day without an award.
    std::string awardOf(int day) const;
    void showDay(Node& slot, int day, bool taken);
    void claim(int day);

    Json login_award_sets_;
};

} // namespace zizovu
