#pragma once

#include "client/common/DialogPanel.h"
#include "client/pets/EggSprite.h"

namespace zizovu {

struct EggActionArgs {
    int slot = 1;
    /// The slot's panel in the hatchery, on which the dialog stands.
    Weak<Node> panel;
    /// Runs each time the dialog has shown a reply.
    Callback opened_eggs;
};

/// Upgrades, speeds up or hatches one egg. `LayerPara::call_back` runs when the dialog goes.
class EggsDoListPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void onDestroy() override;

    void drawEgg();
    void upgrade();
    void speedUp();
    void hatch();
    /// What a purchase that was, or was not, paid for and sent leads to.
    void awaitPurchase(bool sent);
    void onReply(const Eggs::Outcome& outcome, std::optional<EggSprite::Motion> motion);
    void showReply();
    void revealHatchedPet();

    EggActionArgs args_;
    Callback call_back_;
    EggSprite* egg_ = nullptr;
    /// The egg as it is shown, which lags behind a reply for the length of its animation.
    EggData shown_;
    /// From a request until its reply has been shown, so that nothing is bought twice.
    bool busy_ = false;
    /// In the record already, but not yet revealed.
    std::optional<int> hatched_type_;
};

} // namespace zizovu
