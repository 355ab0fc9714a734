#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// Shows the next star milestone and lets the player claim it.
class AwardPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void onPlayShow() override;
    void onPlayClose() override;
    void slideMascot(float distance);

    void resetAward();
    void showItems(const std::vector<AwardItem>& items);
    void enableClaim(bool on);

    /// The claim. Answers the seconds to wait before the next milestone shows; nothing when it is refused.
    std::optional<double> getAward();
    /// Answers how many seconds the flight lasts.
    double flyToMascot(Node& item);

    Node* characterSpr = nullptr;
    std::vector<Node*> items_;
};

} // namespace zizovu
